/*
 * Switches the lobby's canvas, loading screen and room windows, and hands the callers' actions to
 * the buttons. The loading screen and the canvas may be unset; the buttons and room windows are
 * used unchecked, so they must be set before their methods are called.
 */
#include "ui/lobby/LobbyView.h"

#include "platform/widgets/Button.h"
#include "ui/loading/LoadingScreenView.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"

void LobbyView::ShowLoadingScreen() {
    if (loadingScreen)
        loadingScreen->Show();
}

void LobbyView::HideLoadingScreen() {
    if (loadingScreen)
        loadingScreen->Hide();
}

void LobbyView::HideLobbyUI() {
    if (LobbyCanvas)
        LobbyCanvas->SetActive(false);
}

void LobbyView::ShowLobbyUI() {
    if (LobbyCanvas)
        LobbyCanvas->SetActive(true);
}

void LobbyView::ShowQuickplayButton(Action onPlay) {
    // Adds to the handlers already there; this class removes none.
    playButton->clicked.Add(std::move(onPlay));
}

void LobbyView::ShowPrivateMatchButtons(Action onHosting, Action onJoining) {
    hostButton->clicked.Add(std::move(onHosting));
    joinButton->clicked.Add(std::move(onJoining));
}

void LobbyView::ShowHostRoomWindow(Action onHostClicked, Action onCloseClicked) {
    // The actions are handed over before the window appears, so that it never shows without them.
    hostRoomWindow->SetUpView(std::move(onHostClicked), std::move(onCloseClicked));
    hostRoomWindow->Show();
}

void LobbyView::HideHostRoomWindow() {
    hostRoomWindow->Hide();
}

void LobbyView::ShowJoinRoomWindow(Action onJoinClicked, Action onCloseClicked) {
    joinRoomWindow->SetUpView(std::move(onJoinClicked), std::move(onCloseClicked));
    joinRoomWindow->Show();
}

void LobbyView::HideJoinRoomWindow() {
    joinRoomWindow->Hide();
}
