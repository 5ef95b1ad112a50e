#pragma once

#include "platform/scene/Component.h"

#include <memory>

class TextWidget;
struct LoadingMessages;

// The tip line of a loading screen. Each time its screen is shown it picks a tip: a teaser on the first screen after
// launch, the first tip for a new player, and a random one from then on.
class LoadingScreenMessages : public Component {
public:
    // Shorter than this after launch, the screen is the one that opens the game.
    static constexpr double launchSeconds = 10; // Game time.
    static constexpr int launchTip = 9;

    Handle<TextWidget> messageText; // Without one, nothing is shown.
    std::shared_ptr<const LoadingMessages> messagesConfig;

    void OnEnable() override;

private:
    void ShowTip(int number) const;
};
