#include "content/screens/Builders.h"
#include "content/screens/Dialogs.h"
#include "flow/lobby/Lobby.h"
#include "flow/lobby/LobbyEvents.h"
#include "flow/services/Service.h"
#include "meta/services/Ads.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/services/LocalAds.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"
#include "ui/common/DialogPanel.h"
#include "ui/common/Window.h"

namespace {

// What the lobby gives its windows and dialogs: its bus, and Back as its escape event late in the step.
class LobbyBack : public Component {
    void OnWake() override { LobbyEvents::Init(); }
    void OnLateFrame() override {
        const Input& input = Engine::Get<Input>();
        // A press is passed on only if no text is being typed and something is bound to the event;
        // otherwise it is dropped.
        if (input.BackWentDown() && !input.IsTypingThisStep() && !Lobby::EscapeButtonPressed->IsEmpty())
            Lobby::EscapeButtonPressed->Invoke();
    }
};

// A lobby with a main screen, its dialog panel, and windows to open over it.
class WindowsAndDialogs : public EngineTest {
protected:
    WindowsAndDialogs() {
        // Comes before the widgets, because waking this component sets up the lobby events they
        // rely on.
        SceneObject::Create("Lobby").Add<LobbyBack>();
        SceneObject& screen = SceneObject::Create("mainScreen");
        AddScreenCanvas(screen);
        play = &AddMainButton(screen, "playButton", "Play");
        dialog = AddDialogPanel(SceneObject::Create("dialogPanel"));
        Step();
    }

    // A window over the main screen whose close button does not answer Back of itself, as a window that only the
    // stack closes. Later windows draw over earlier ones.
    Handle<Window> OpenBareWindow(const std::string& name) {
        SceneObject& root = SceneObject::Create(name);
        // The count rises before it is used, so the first window gets 1 and the second 2, which
        // puts each new one above the last.
        AddScreenCanvas(root, ++windowsMade);
        AddBackdrop(root);
        Button& close = AddIconButton(root, "closeButton", Icons::close);
        // The callback outlives this function, so it captures a handle by value and not the local
        // reference.
        const Handle<SceneObject> closing = root;
        close.clicked.Bind(&root, [closing] { closing->SetActive(false); });
        Window& window = root.Add<Window>();
        window.closeButton = close;
        Step();
        return window;
    }

    // The key is only queued here. Nothing reacts until the steps run, when LobbyBack sends the
    // event on in its late frame and the windows or the panel can answer it.
    void PressBack() {
        Engine::Get<Input>().QueueKeyPress(Key::Escape);
        Step(3);
    }

    // Looks for a point where the widget can really be hit, so a covered button fails here and the
    // tap does not land on whatever covers it. A failed ASSERT returns from this helper only; the
    // calling test goes on.
    void Tap(const SceneObject& widget) {
        const auto point = WidgetQueries::ReachablePoint(widget);
        ASSERT_TRUE(point) << widget.Path() << " is covered or hidden";
        Engine::Get<Input>().QueueTap(*point);
        Step(3);
    }

    static bool IsOpen(const Handle<Window>& window) { return window->Object().IsActiveSelf(); }
    // Needs both the flag and the visible message panel. A loading image leaves the message panel
    // inactive, so it does not count as showing.
    bool IsShowing() const { return dialog->showingDialog && dialog->messagePanel->IsActive(); }
    std::string Message() const { return dialog->messagePanelText->text; }

    Button* play = nullptr;
    Handle<DialogPanel> dialog;
    int windowsMade = 0;
};

TEST_F(WindowsAndDialogs, BackClosesTheTopmostWindowWhateverOrderTheOthersClosedIn) {
    const auto first = OpenBareWindow("first");
    const auto second = OpenBareWindow("second");
    // Levels count from 1, and the window opened last has the highest.
    EXPECT_EQ(first->myLevel, 1);
    EXPECT_EQ(second->myLevel, 2);
    EXPECT_FALSE(*Lobby::inMainScreen);
    PressBack();
    EXPECT_FALSE(IsOpen(second));
    EXPECT_TRUE(IsOpen(first));

    // The first one closed first leaves the second on top, and Back still reaches it.
    second->Object().SetActive(true);
    first->Object().SetActive(false);
    // Closing the window underneath moves the remaining one down to level 1, the same as
    // windowLevel. With a gap left in the levels, Back could look for a window that is no longer
    // there.
    EXPECT_EQ(second->myLevel, 1);
    EXPECT_EQ(*Window::windowLevel, 1);
    EXPECT_FALSE(*Lobby::inMainScreen);
    PressBack();
    EXPECT_FALSE(IsOpen(second));
    EXPECT_TRUE(*Lobby::inMainScreen);
    EXPECT_FALSE(dialog->showingDialog) << "the press that closed a window offers no quit";
}

TEST_F(WindowsAndDialogs, BackOnTheMainScreenOffersToQuitAndAgainTakesTheOfferBack) {
    PressBack();
    ASSERT_TRUE(IsShowing());
    EXPECT_EQ(Message(), "Leave the water already?");
    EXPECT_TRUE(dialog->confirmButton->Object().IsActive());
    EXPECT_EQ(WidgetQueries::TextOf(dialog->cancelButton->Object()), "No");
    EXPECT_FALSE(WidgetQueries::ReachablePoint(play->Object())) << "the blocker stops the pointer";
    PressBack();
    EXPECT_FALSE(IsShowing());
    EXPECT_FALSE(dialog->blocker->IsActive());
    EXPECT_TRUE(*Lobby::inMainScreen);

    // The continue button also takes the offer back, and a later message keeps none of the prompt's answers.
    PressBack();
    Tap(dialog->continueButton->Object());
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(*Lobby::inMainScreen);
    dialog->ShowMessage("Server Disconnected. Tap to continue.");
    EXPECT_FALSE(dialog->confirmButton->Object().IsActive());
    Tap(dialog->continueButton->Object());
    EXPECT_FALSE(IsShowing());
    // Two offers have been taken back and a message dismissed by now, and none of that may quit.
    EXPECT_FALSE(Engine::IsQuitting());

    // Quitting comes last, as the check above needs the engine not to be quitting yet.
    PressBack();
    Tap(dialog->confirmButton->Object());
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(WindowsAndDialogs, BackTakesADialogOverAWindowFirstAndLeavesTheLobbyOffItsMainScreen) {
    SceneObject& settingsScreen = SceneObject::Create("settings");
    AddScreenCanvas(settingsScreen);
    const WindowParts settings = AddWindow(settingsScreen, "settingsWindow", "Settings");
    Step();
    dialog->ShowMessage("The payment was declined.");
    EXPECT_FALSE(WidgetQueries::ReachablePoint(settings.closeButton->Object()));

    PressBack();
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(settings.root->IsActiveSelf());
    // The flag follows the window and not the dialog: it stays false when the message goes and
    // turns true only once the window has closed too.
    EXPECT_FALSE(*Lobby::inMainScreen);

    PressBack();
    EXPECT_FALSE(settings.root->IsActiveSelf());
    EXPECT_FALSE(IsShowing()) << "no quit offer on the press that closed the window";
    EXPECT_TRUE(*Lobby::inMainScreen);
}

TEST_F(WindowsAndDialogs, BackHidesAMessageOnTheMainScreenInsteadOfOfferingToQuit) {
    dialog->ShowMessage("Server Disconnected. Tap to continue.");
    PressBack();
    // The quit offer uses the same panel as the message, so this one check shows both that the
    // message went and that no offer took its place.
    EXPECT_FALSE(IsShowing());
    EXPECT_TRUE(*Lobby::inMainScreen);
}

TEST_F(WindowsAndDialogs, ALoadingImageWaitsUntilAMessageReplacesIt) {
    dialog->ShowLoadingImage();
    EXPECT_TRUE(dialog->loadingImg->Object().IsActive());
    EXPECT_FALSE(dialog->messagePanel->IsActive());
    // While loading, the continue button must not answer, or a tap could dismiss the image before
    // there is a result. ShowMessage turns the button on again.
    EXPECT_FALSE(dialog->continueButton->interactable);
    EXPECT_FALSE(WidgetQueries::ReachablePoint(play->Object()));

    dialog->ShowMessage("Your purchases have been restored.");
    EXPECT_FALSE(dialog->loadingImg->Object().IsActive());
    EXPECT_TRUE(dialog->continueButton->interactable);
    Tap(dialog->continueButton->Object());
    EXPECT_FALSE(IsShowing());
}

TEST_F(WindowsAndDialogs, FailedPurchasesShowTheirReasonAndSomeShowNothing) {
    // A null text marks a reason that must leave the panel hidden.
    const std::pair<PurchaseFailureReason, const char*> cases[] = {
        {PurchaseFailureReason::PurchasingUnavailable, "The store is not available right now."},
        {PurchaseFailureReason::UserCancelled, "The purchase was cancelled."},
        {PurchaseFailureReason::PaymentDeclined, "The payment was declined."},
        {PurchaseFailureReason::DuplicateTransaction, "You already own that."},
        {PurchaseFailureReason::Unknown, "Something went wrong. Please try again later."},
        {PurchaseFailureReason::ExistingPurchasePending, nullptr},
        {PurchaseFailureReason::ProductUnavailable, nullptr},
        {PurchaseFailureReason::SignatureInvalid, nullptr},
    };
    for (const auto& [reason, shown] : cases) {
        // Adds the reason's number to a failure, which would otherwise not tell which case of the
        // loop it came from.
        SCOPED_TRACE(static_cast<int>(reason));
        dialog->OnPurchaseFailed("03454_adremoval_micro_tier03", reason);
        EXPECT_EQ(IsShowing(), shown != nullptr);
        if (shown)
            EXPECT_EQ(Message(), shown);
        // Hides the panel between cases. A message left over from one reason would make a silent
        // reason after it look as if it had shown something.
        dialog->HideDialogPanel();
    }
}

class DialogsAndAds : public EngineTest {};

TEST_F(DialogsAndAds, AnAdThatIsNotReadyIsExplained) {
    // Set up from the bottom: the ad service that has nothing to show, then Ads, then the panel,
    // so each finds the one before it in place.
    Engine::Install<AdService, LocalAds>(LocalAds::Fill::None);
    Ads& ads = Spawn("Ads", [](SceneObject& root) { root.Add<Ads>(); }).Get<Ads>();
    Service::SetAds(ads);
    DialogPanel& dialog = AddDialogPanel(SceneObject::Create("dialogPanel"));
    Step();

    EXPECT_FALSE(ads.ShowInterstitialAd());
    EXPECT_TRUE(dialog.showingDialog);
    EXPECT_EQ(dialog.messagePanelText->text, DialogPanel::adNotAvailableText);
    dialog.HideDialogPanel();
    ads.RewardedVideoAdShowFailed.Invoke();
    EXPECT_EQ(dialog.messagePanelText->text, DialogPanel::adErrorText);

    // A panel once disabled tells of ads no more.
    dialog.HideDialogPanel();
    // Enabling the panel again does not bring its ad listeners back, so the refused ad below
    // leaves it hidden.
    dialog.Object().SetActive(false);
    dialog.Object().SetActive(true);
    EXPECT_FALSE(ads.ShowRewardedVideoAd());
    EXPECT_FALSE(dialog.showingDialog);
}

} // namespace
