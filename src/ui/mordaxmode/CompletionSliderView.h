#pragma once

#include "platform/scene/Component.h"

class BarView;
class TextWidget;

// How much of the stage's standing objects the run has wrecked, and the stage's best.
class CompletionSliderView : public Component {
public:
    Handle<BarView> bar;
    Handle<TextWidget> currentPercentText, bestPercentText;

    BarView& Bar() const { return *bar; }
    void SetCurrentPercent(float val);
    void SetBestPercent(float val);
};
