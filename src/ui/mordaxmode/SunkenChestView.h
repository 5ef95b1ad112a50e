#pragma once

#include "platform/scene/Component.h"

namespace GlimmetUI {
class DelayedEvent;
}

// The message that the player has found the stage's sunken chest. What follows it, such as its own hiding, is on the
// icon's delayed list.
class SunkenChestView : public Component {
public:
    Handle<GlimmetUI::DelayedEvent> iconView;

    void ShowMessage();
    void Hide();
};
