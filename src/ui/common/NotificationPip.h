#pragma once

#include "platform/scene/Component.h"

class ImageWidget;

// A dot that tells the player something waits for them.
class NotificationPip : public Component {
public:
    Handle<ImageWidget> pip;

    void Show();
    void Hide();
};
