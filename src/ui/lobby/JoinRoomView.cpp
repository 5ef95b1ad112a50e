/*
 * Runs the window in which a guest types a room code and joins. The length of the code opens the
 * join button, the actions given to SetUpView do the joining, and the status texts that come back
 * lock or release the input. Closing clears the actions, the status and the code.
 */
#include "ui/lobby/JoinRoomView.h"

#include "core/io/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"

void JoinRoomView::OnWake() {
    if (!transitionManager)
        transitionManager = Object().Find<ViewTransitionEvents>();
    inputField->changed.Bind(this, &JoinRoomView::OnCodeChanged);
}

void JoinRoomView::OnDisable() {
    Log::Message("clearing stuff");
    ForgetActions();
    statusLabel->text.clear();
    inputField->SetText({});
}

void JoinRoomView::OnCodeChanged(const std::string& code) {
    // Shorter codes are refused here; the session manager refuses any length but four again.
    joinButton->interactable = code.size() >= codeLength;
}

void JoinRoomView::SetUpView(Action onJoin, Action onClose) {
    currOnJoin = onJoin;
    currOnClose = onClose;
    closeButton->clicked.Add(std::move(onClose));
    joinButton->clicked.Add(std::move(onJoin));
}

void JoinRoomView::Show() {
    if (transitionManager)
        transitionManager->PlayIntro();
    else
        Object().SetActive(true);
    // No code has been typed yet, so the button waits for OnCodeChanged to open it.
    joinButton->interactable = false;
    inputField->interactable = true;
}

void JoinRoomView::Hide() {
    ForgetActions();
    statusLabel->text.clear();
    inputField->SetText({});
    // An attempt in progress may have locked the field, and the next opening should not find it
    // so.
    inputField->interactable = true;
    if (transitionManager)
        transitionManager->PlayOutro();
    else
        Object().SetActive(false);
}

// Empties both buttons' handler lists entirely, so a handler added from elsewhere goes too.
void JoinRoomView::ForgetActions() {
    closeButton->clicked.Clear();
    joinButton->clicked.Clear();
    currOnJoin = {};
    currOnClose = {};
}

void JoinRoomView::SetStatus(const std::string& newStatus) {
    statusLabel->text = newStatus;
}

// Sets both controls directly, without looking at the code's length; the next edit of the code
// decides the join button afresh.
void JoinRoomView::SetInputEnabled(bool enabled) {
    joinButton->interactable = enabled;
    inputField->interactable = enabled;
}

// Matches the start of the text, so details may follow it. An attempt to connect locks both
// controls and the listed endings release them; another status changes only the label.
void JoinRoomView::OnStatusChanged(const std::string& newStatus) {
    using namespace ScriptLocalization::LocalMultiplayer;
    const auto startsWith = [&](const std::string& text) { return newStatus.starts_with(text); };
    // Each way a try can end leaves the player free to try again; a refused room too, which would otherwise leave the
    // window locked until it is closed.
    if (startsWith(Txt_ServerNotFound()) || startsWith(Txt_LobbyFull()) || startsWith(Txt_LostConnectionToServer()) ||
        startsWith(Txt_ConnectionRefused()) || startsWith(Txt_InvalidServerCode()))
        SetInputEnabled(true);
    else if (startsWith(Txt_AttemptingToConnectToServer()))
        SetInputEnabled(false);
    statusLabel->text = newStatus;
}
