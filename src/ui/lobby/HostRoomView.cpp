/*
 * Runs the host's room window: the caller hands in its two actions and shows the window, and
 * reports of guests, status and readiness then change the cards, the label and the start button.
 * Hiding takes the actions and cards away again, so each opening needs its own SetUpView.
 */
#include "ui/lobby/HostRoomView.h"

#include "core/io/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"

#include <algorithm>

namespace {

// Joining and leaving both build the name here, which is how a leaving guest's card is found
// again.
std::string CardName(const std::string& guestName) {
    return "NameCard_" + guestName;
}

} // namespace

void HostRoomView::OnWake() {
    if (!transitionManager)
        transitionManager = Object().Find<ViewTransitionEvents>();
}

void HostRoomView::OnDisable() {
    Log::Message("clearing stuff");
    ClearGuests();
    if (closeButton)
        closeButton->clicked.Clear();
    if (hostButton)
        hostButton->clicked.Clear();
    currOnHost = {};
    currOnClose = {};
}

// Copies are kept because ForgetActions removes exactly these two from the buttons. Only the
// latest pair is remembered, so hide the window before setting it up again.
void HostRoomView::SetUpView(Action onHost, Action onClose) {
    currOnHost = onHost;
    currOnClose = onClose;
    closeButton->clicked.Add(std::move(onClose));
    hostButton->clicked.Add(std::move(onHost));
}

void HostRoomView::Show() {
    if (transitionManager)
        transitionManager->PlayIntro();
    else
        Object().SetActive(true);
}

void HostRoomView::Hide() {
    ClearGuests();
    ForgetActions();
    // The next opening starts locked until the server is reported ready.
    hostButton->interactable = false;
    if (transitionManager)
        transitionManager->PlayOutro();
    else
        Object().SetActive(false);
}

void HostRoomView::ForgetActions() {
    closeButton->clicked.Remove(currOnClose);
    hostButton->clicked.Remove(currOnHost);
    currOnHost = {};
    currOnClose = {};
}

void HostRoomView::ClearGuests() {
    for (const Handle<SceneObject>& card : guestNameCards)
        Destroy(card);
    guestNameCards.clear();
}

void HostRoomView::OnGuestJoined(const std::string& guestName) {
    SceneObject& card = nameCardTemplate.Instantiate(guestPlayers);
    card.name = CardName(guestName);
    if (auto* text = card.FindInChildren<TextWidget>(Inactive::Include))
        text->text = guestName;
    Log::Message("GUESTNAME = " + guestName);
    guestNameCards.emplace_back(card);
}

void HostRoomView::OnGuestDisconnected(const std::string& deserterName) {
    Log::Message("Trying to remove player called " + deserterName);
    const std::string wanted = CardName(deserterName);
    // An empty handle is passed over before its name is read. Of two cards with the same name the
    // earlier one is taken, and a name without a card changes nothing.
    const auto card = std::ranges::find_if(
        guestNameCards, [&](const Handle<SceneObject>& candidate) { return candidate && candidate->name == wanted; });
    if (card == guestNameCards.end())
        return;
    Log::Message("DESERTER NAME CARD = " + (*card)->Path());
    Destroy(*card);
    guestNameCards.erase(card);
}

// Compares only the start of the text, so a lost connection is recognised even with details after
// it. Other statuses leave the button as it is.
void HostRoomView::OnStatusChanged(const std::string& newStatus) {
    // A room whose relay is gone has nobody left to start with.
    if (newStatus.starts_with(ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer()))
        hostButton->interactable = false;
    statusLabel->text = newStatus;
}

void HostRoomView::OnServerReadyToLaunchGame() {
    hostButton->interactable = true;
}

void HostRoomView::OnServerUnreadyToLaunchGame() {
    hostButton->interactable = false;
}
