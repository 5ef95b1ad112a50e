#pragma once

#include "platform/scene/Component.h"

#include <memory>
#include <string>

struct PlayerLoadout;

// Moves on to another scene, at once for a button or after a while by itself. A player's first play goes to the
// onboarding instead.
class LoadScene : public Component {
public:
    std::shared_ptr<PlayerLoadout> loadoutConfig; // The one that the run reads.
    std::string sceneName;
    std::string onboardingScene;
    bool isTimed = false; // Whether it loads by itself.
    float loadTime = 0;   // Seconds of game time before it does.

    // For a scene button. It skips the onboarding check.
    void ButtonLoad();

    void OnStart() override;

private:
    Routine LoadWhenDue();
};
