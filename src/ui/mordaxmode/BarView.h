#pragma once

#include "core/ui/ColorList.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

class ImageWidget;

// A bar that shows a change twice: a gain first moves the light progress layer and the main layer follows after a
// pause; a loss drops the main layer at once and the progress layer drains down to it. For the shark's health and
// growth, and the completion of a stage.
class BarView : public Component {
public:
    enum class BarColors { Background = 0, Progress = 1, Main = 2 };

    Handle<ImageWidget> backgroundFill, progressFill, mainFill;
    float fillSpeed = 0.5f;        // fill a second
    float gradualFillDelay = 1.5f; // seconds before the main layer follows a gain
    Vec3 offset;                   // what OffsetAndScale moves the bar by, in its own axes
    ColorList<BarColors> colorPalette;

    // Throws when the palette lacks one of the three colours.
    void Show();
    void Hide();
    void ResetFill(float percentage);
    void SetFill(float perc);
    void OffsetAndScale();

    float MainFill() const;
    float ProgressFill() const;

private:
    void Complete();
    Routine Rise();
    Routine Fall();

    RoutineHandle fillRoutine, decreaseRoutine;
};
