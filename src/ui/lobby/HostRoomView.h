#pragma once

#include "platform/events/Handler.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <string>
#include <vector>

class Button;
class TextWidget;
class ViewTransitionEvents;

// The host's window of a private room: its code, a status line, a card for each guest, and the start button, which
// takes presses only while the session manager says that the room may start.
class HostRoomView : public Component {
public:
    Template nameCardTemplate; // Carries a TextWidget.
    Handle<Button> closeButton;
    Handle<Button> hostButton; // Starts the match.
    Handle<TextWidget> codeLabel, statusLabel;
    Handle<SceneObject> guestPlayers; // Where the name cards go.
    // Set by the recipe, since the window is shown before it first wakes. Without one it only switches on and off.
    Handle<ViewTransitionEvents> transitionManager;

    const std::vector<Handle<SceneObject>>& GuestNameCards() const { return guestNameCards; }

    void OnWake() override;
    void OnDisable() override;

    void SetUpView(Action onHost, Action onClose);
    void Show();
    void Hide();
    void ClearGuests();

    // The session manager's reports while the room is open.
    void OnGuestJoined(const std::string& guestName);
    void OnGuestDisconnected(const std::string& deserterName);
    void OnStatusChanged(const std::string& newStatus);
    void OnServerReadyToLaunchGame();
    void OnServerUnreadyToLaunchGame();

private:
    void ForgetActions();

    Action currOnHost, currOnClose;
    std::vector<Handle<SceneObject>> guestNameCards;
};
