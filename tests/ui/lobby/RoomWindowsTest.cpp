/*
 * Plays the part of the network towards the host and join windows: the tests call the handlers for
 * guests, readiness and status directly and read the buttons, texts and name cards. A window is
 * first given its two actions by SetUpView and then shown; leaving it drops the actions and clears
 * its contents. Status texts do more than inform, since some of them also lock or free the
 * controls.
 */
#include "content/screens/RoomWindows.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"

namespace {

class RoomWindows : public EngineTest {
protected:
    // The windows have not been shown at this point, so the search has to include inactive
    // objects.
    RoomWindows() {
        SceneObject& canvas = Spawn("canvas", [](SceneObject& root) {
            AddHostRoomWindow(root);
            AddJoinRoomWindow(root);
        });
        host = canvas.FindInChildren<HostRoomView>(Inactive::Include);
        join = canvas.FindInChildren<JoinRoomView>(Inactive::Include);
    }

    // The guests as the host reads them, in the order of the view's own list of cards.
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (const Handle<SceneObject>& card : host->GuestNameCards())
            names.push_back(card->FindInChildren<TextWidget>()->text);
        return names;
    }

    Handle<HostRoomView> host;
    Handle<JoinRoomView> join;
    // How often the start and close actions ran. Both windows are handed the same two counters.
    int starts = 0, closes = 0;
};

TEST_F(RoomWindows, TheHostSeesACardForEachGuestAndStartsOnlyWhenReady) {
    host->SetUpView(Action([this] { ++starts; }), Action([this] { ++closes; }));
    host->Show();
    Step();
    EXPECT_TRUE(host->Object().IsActive());
    EXPECT_FALSE(host->hostButton->IsUsable()) << "nobody has joined yet";

    // Two guests may have the same name. Of sam, sam and ada one sam leaves, so one sam and ada
    // remain; the departure of a name that never joined removes nothing.
    host->OnGuestJoined("sam");
    host->OnGuestJoined("sam");
    host->OnGuestJoined("ada");
    host->OnGuestDisconnected("sam");
    host->OnGuestDisconnected("nobody");
    Step();
    EXPECT_THAT(Cards(), testing::ElementsAre("sam", "ada"));
    // Counts the objects under the list, where Cards reads the view's own record. The two have to
    // agree, or a card of a departed guest would stay on screen.
    EXPECT_EQ(host->guestPlayers->ChildCount(), 2);

    host->OnServerReadyToLaunchGame();
    host->hostButton->clicked.Invoke();
    EXPECT_EQ(starts, 1);
    host->OnServerUnreadyToLaunchGame();
    EXPECT_FALSE(host->hostButton->interactable);
    host->OnStatusChanged("Waiting");
    EXPECT_EQ(host->statusLabel->text, "Waiting");
    host->OnServerReadyToLaunchGame();
    // The server had just been reported ready, so it is this status alone that turns the button
    // off again.
    host->OnStatusChanged(ScriptLocalization::LocalMultiplayer::Txt_LostConnectionToServer());
    EXPECT_FALSE(host->hostButton->interactable) << "a room without its relay has nobody to start with";

    // Ready once more before hiding, so that the button found off below was reset by the closing
    // and not by an earlier step.
    host->OnServerReadyToLaunchGame();
    host->Hide();
    // Hiding takes some frames, so the window is given time to finish before it is checked.
    Step(60);
    EXPECT_FALSE(host->Object().IsActive());
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(host->guestPlayers->ChildCount(), 0);
    EXPECT_FALSE(host->hostButton->interactable) << "ready for the next showing";
    // Pressed after the window has gone: starts stays at 1 from the press above and closes at 0,
    // because neither action may outlive the showing it was given for.
    host->hostButton->clicked.Invoke();
    host->closeButton->clicked.Invoke();
    EXPECT_EQ(starts, 1) << "the actions went with the window";
    EXPECT_EQ(closes, 0);
}

TEST_F(RoomWindows, JoinTakesFourCharactersAndLocksWhileConnecting) {
    join->SetUpView(Action([this] { ++starts; }), Action([this] { ++closes; }));
    join->Show();
    Step();
    TextField& code = *join->inputField;
    EXPECT_FALSE(join->joinButton->interactable);
    // Three characters are too few and four are enough. Going back to three has to turn the button
    // off again, so the length is judged at each edit and not once.
    code.SetText("123");
    EXPECT_FALSE(join->joinButton->interactable);
    code.SetText("1234");
    EXPECT_TRUE(join->joinButton->interactable);
    code.SetText("123");
    EXPECT_FALSE(join->joinButton->interactable);
    code.SetText("1234");

    using namespace ScriptLocalization::LocalMultiplayer;
    // The view knows this status by its localized text, and the text alone locks both the button
    // and the field.
    join->OnStatusChanged(Txt_AttemptingToConnectToServer());
    EXPECT_FALSE(join->joinButton->interactable);
    EXPECT_FALSE(code.interactable);
    // The first two endings carry the room code behind the text, as in ": 1234", so they cannot be
    // recognised by comparing the whole string. The other two come bare.
    for (const std::string& ended : {Txt_ServerNotFound() + ": 1234", Txt_LobbyFull() + ": 1234",
                                     Txt_LostConnectionToServer(), Txt_ConnectionRefused()}) {
        // Locks the controls anew in each round. Without it the later endings would find them
        // already free and prove nothing.
        join->OnStatusChanged(Txt_AttemptingToConnectToServer());
        join->OnStatusChanged(ended);
        EXPECT_TRUE(join->joinButton->interactable) << ended;
        EXPECT_TRUE(code.interactable) << ended;
        EXPECT_EQ(join->statusLabel->text, ended);
    }
}

TEST_F(RoomWindows, ClosingTheLobbyUnderTheJoinWindowEmptiesIt) {
    join->SetUpView(Action([this] { ++starts; }), Action([this] { ++closes; }));
    join->Show();
    Step();
    join->inputField->SetText("4321");
    join->OnStatusChanged("Looking");
    // Switches off the canvas above the window instead of calling Hide. The field and the status
    // are read without a step, so the clearing has to happen within SetActive itself.
    join->Object().Parent()->SetActive(false);
    EXPECT_EQ(join->inputField->Text(), "");
    EXPECT_EQ(join->statusLabel->text, "");
    join->Object().Parent()->SetActive(true);
    // The canvas is active again but SetUpView has not been called since, so the button has no
    // action left to run.
    join->closeButton->clicked.Invoke();
    EXPECT_EQ(closes, 0);
}

} // namespace
