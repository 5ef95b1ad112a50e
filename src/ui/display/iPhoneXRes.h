#pragma once

#include "platform/scene/Component.h"

class WidgetRect;

// Moves a widget clear of the notch of a tall iPhone, as it starts.
class iPhoneXRes : public Component {
public:
    Handle<WidgetRect> rect;
    float nudgeDownBy = 0; // Layout units.

    void OnStart() override;
};
