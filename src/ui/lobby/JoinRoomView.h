#pragma once

#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

#include <string>

class Button;
class TextField;
class TextWidget;
class ViewTransitionEvents;

// The guest's window of a private room: a field for the room's code, a status line, and a join button that takes
// presses once four characters are typed.
class JoinRoomView : public Component {
public:
    static constexpr size_t codeLength = 4;
    // The field takes a few characters more than a code has, so that a mistyped code is answered rather than cut.
    static constexpr size_t fieldLength = 8;

    Handle<Button> closeButton, joinButton;
    Handle<TextField> inputField;
    Handle<TextWidget> statusLabel;
    // Set by the recipe, since the window is shown before it first wakes. Without one it only switches on and off.
    Handle<ViewTransitionEvents> transitionManager;

    void OnWake() override;
    void OnDisable() override;

    void SetUpView(Action onJoin, Action onClose);
    void Show();
    void Hide();
    void SetStatus(const std::string& newStatus);
    // A status that means the attempt is over lets the player type again; a connecting one locks the window.
    void OnStatusChanged(const std::string& newStatus);

private:
    void OnCodeChanged(const std::string& code);
    void ForgetActions();
    void SetInputEnabled(bool enabled);

    Action currOnJoin, currOnClose;
};
