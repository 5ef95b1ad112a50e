#pragma once

#include "platform/scene/Component.h"

// Notes, as a loading screen wakes, when the loading began, so that the match can tell how long it took.
class LobbyLoading : public Component {
public:
    void OnWake() override;
};
