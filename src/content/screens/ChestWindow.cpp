/*
 * Builds the sunken chest's window, its prize splash and the button with a time plate in the
 * lobby's slot. The window and the lobby chest refer to each other: the chest is given the window
 * as it is made, and the window gets the chest at the end. A press on the lobby button goes to the
 * chest's ButtonClicked, and the video button goes to the window's WatchAdd.
 */
#include "content/screens/ChestWindow.h"

#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/LoginCalendar.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/daily/DailyRewardView.h"
#include "ui/lobby/daily/SunkenChestLobby.h"
#include "ui/lobby/daily/SunkenChestWindow.h"

namespace {

// The chest drops into its slot and then shows its time; an openable chest rattles now and then.
SharedAnimatorGraph ChestMotion() {
    // Built on the first call and shared afterwards. Clips find their target by the name
    // "chestButton", so it must match the button added in AddChestWindow. ShowTime is called at
    // 0.4, just before the scaling ends at 0.45, and both triggered states fall back to Idle.
    static const SharedAnimatorGraph motion =
        AnimatorGraph()
            .State("Idle")
            .State("Entry",
                   AnimationClip()
                       .Scale("chestButton", {{0, 0}, {0.45f, 1, Ease::Overshoot}})
                       .Call(0.4f, &SunkenChestLobby::ShowTime),
                   {.trigger = "Entry", .next = "Idle"})
            .State("Shake", AnimationClip().Turn("chestButton", Vec3Curve::Shake(0.5f, {0, 0, 14})),
                   {.trigger = "Shake", .next = "Idle"})
            .Share();
    return motion;
}

} // namespace

// Needs menu.chestSlot to be set, since the lobby button is built inside it.
SunkenChestLobby& AddChestWindow(SceneObject& canvas, const LobbyMenu& menu) {
    const WindowParts window =
        AddWindow(canvas, "chestWindow", Translate("SunkenChest/Txt_SunkenTreasure"), {900, 1180});
    SceneObject& body = window.body->Object();
    AddIcon(body, "chestPicture", Icons::gift, 220).color = mainTheme.mainAction;
    AddLabel(body, "opensIn", Translate("SunkenChest/Txt_OpensIn"), {0, 80}).color = mainTheme.mutedText;
    TextWidget& left = AddTitle(body, "timeLeft", "", {0, 150});
    AddLabel(body, "openNow", Translate("SunkenChest/Txt_OpenNow"), {0, 80}).color = mainTheme.mutedText;
    Button& watch = AddMainButton(body, "watchAdButton", "", Icons::video, {600, 0});
    auto& transition = window.root->Add<ViewTransitionEvents>();
    AddWindowMotion(transition);
    window.root->SetActive(false);

    // The prize's splash stays when the window closes under it.
    DailyRewardView& prizes = AddRewardToast(canvas, "chestRewards");
    auto& chestWindow = window.root->AddWith<SunkenChestWindow>([&](SunkenChestWindow& made) {
        // Read from the finished toast view, which is why the toast is built before this
        // component.
        made.sunkenChestRewards = prizes.transitionEvents;
        made.rewardView = prizes;
        made.btnText = left;
        // Loaded once while the window is built, then held as a shared constant.
        made.sunkenRewardConfig = std::make_shared<const SunkenChestRewardsConfig>(SunkenChestRewardsConfig::Load());
        made.watchAdButton = watch;
    });
    watch.clicked.Bind(&chestWindow, [&chestWindow] { chestWindow.WatchAdd(); });

    // The button in the lobby's slot, with its time below it.
    SceneObject& chest = AddRect(*menu.chestSlot, "sunkenChest").Stretch().Object();
    Button& button = AddIconButton(chest, "chestButton", Icons::gift, mainTheme.mainAction, 126);
    // The button is 126 high at the top and the time plate 56 at the bottom, so the slot must be
    // at least 182 high to keep them apart.
    button.Rectangle().Pin(Anchor::top);
    SceneObject& display = AddRect(chest, "timeDisplay", {200, 56}).Pin(Anchor::bottom).Object();
    AddRoundedImage(display, "plate", mainTheme.panelInset, 20);
    TextWidget& time = AddLabel(display, "timeText", "", {190, 56}, mainTheme.smallSize * 0.9f);
    display.SetActive(false); // until the chest has dropped in
    // Goes on the parent of "chestButton", the same object that gets the SunkenChestLobby whose
    // ShowTime the entry clip calls.
    chest.Add<Animator>(ChestMotion());
    AudioSource& rattle = AddSound(chest.AddChild("rattle"), Sound::ChestRattle);
    auto& lobbyChest = chest.AddWith<SunkenChestLobby>([&](SunkenChestLobby& made) {
        made.sunkenChestWindow = chestWindow;
        made.rattleSFX = rattle;
        made.timeText = time;
    });
    // Closes the circle: the chest did not exist yet when the window's component was made.
    chestWindow.sunkenChestLobby = lobbyChest;
    button.clicked.Bind(&lobbyChest, [&lobbyChest] { lobbyChest.ButtonClicked(); });
    return lobbyChest;
}
