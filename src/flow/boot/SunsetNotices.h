#pragma once

#include "core/io/UDateTime.h"
#include "platform/scene/Component.h"

class Button;

// Tells the player that the game's service is about to end, until they close that notice once, and that it has
// ended, for good, once the date has passed.
class SunsetNotices : public Component {
public:
    // In UTC. Without one, and so also for a text that could not be read, the service never ends.
    UDateTime sunsetDate;
    Handle<SceneObject> impendingSunsetPanel;
    Handle<Button> impendingSunsetCloseButton;
    Handle<SceneObject> sunsetPanel; // Cannot be closed.

    void OnWake() override;
    void OnStart() override;

private:
    void CloseImpendingNotice();
};
