#pragma once

#include "platform/events/Handler.h"
#include "platform/scene/Component.h"

class Button;
class HostRoomView;
class JoinRoomView;
class LoadingScreenView;
class OnboardingManager;
class ReactiveOnboardingView;
class StageSelectView;
class StageToastsView;
class TextField;
class TextWidget;
class ViewTransitionEvents;

// The lobby's screen objects, as the lobby controller reaches them, and the few things it does with them.
class LobbyView : public Component {
public:
    Handle<Button> playButton, hostButton, joinButton;
    Handle<Button> SkinMenuButton, UpgradeMenuButton, SettingsButton;
    Handle<TextField> inputField; // The player's nickname.
    Handle<TextWidget> modeTxt;
    // Covers everything while a match loads.
    Handle<LoadingScreenView> loadingScreen;
    Handle<JoinRoomView> joinRoomWindow;
    Handle<HostRoomView> hostRoomWindow;
    Handle<SceneObject> LobbyCanvas;
    Handle<ViewTransitionEvents> powUpUpgradeWindow;       // Opened by UpgradeMenuButton.
    Handle<ReactiveOnboardingView> reactiveOnboardingView; // The tip that follows the walkthrough.
    Handle<OnboardingManager> onboarding;                  // The walkthrough, which Mordax mode starts.
    Handle<StageSelectView> stageSelect;                   // Mordax mode's stage choice.
    Handle<StageToastsView> stageToasts;                   // One toast for each stage that the last run unlocked.

    void ShowLoadingScreen();
    void HideLoadingScreen();
    void HideLobbyUI();
    void ShowLobbyUI();

    void ShowQuickplayButton(Action onPlay);
    void ShowPrivateMatchButtons(Action onHosting, Action onJoining);
    void ShowHostRoomWindow(Action onHostClicked, Action onCloseClicked);
    void HideHostRoomWindow();
    void ShowJoinRoomWindow(Action onJoinClicked, Action onCloseClicked);
    void HideJoinRoomWindow();
};
