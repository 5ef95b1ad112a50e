#pragma once

#include "platform/scene/Component.h"

class Button;

// Holds a scene's continue button for a restart of the session; the launcher's own Continue does the restarting.
class RestartMatchmaking : public Component {
public:
    Handle<Button> continueButton;
};
