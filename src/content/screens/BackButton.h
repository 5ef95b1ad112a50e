#pragma once

#include "platform/scene/Component.h"

// Clicks the button on its object when the player presses Back, if that button is the topmost usable one of its kind
// on the screen. One press closes one window, whatever else is listening.
class BackButton final : public Component {
private:
    void OnFrame() override;
};
