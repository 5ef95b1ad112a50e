/*
 * Opens the settings window from its lobby button and checks that its two switches agree with
 * Prefs, and the vibration switch also with the running Vibrations flag. The action button's
 * switch stores as soon as it changes, while the vibration switch takes effect through its click.
 * Stored values have to be in place before Build, which initialises the panel from them.
 */
#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "content/screens/SettingsScreen.h"
#include "core/behaviours/ToggleAction.h"
#include "core/settings/Prefs.h"
#include "flow/lobby/Lobby.h"
#include "meta/services/Vibrations.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "support/EngineTest.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/SettingsPanel.h"
#include "ui/lobby/SettingsWindow.h"

namespace {

// The settings window as the lobby has it: built closed, the panel initialised at the lobby's wake.
class SettingsPage : public EngineTest {
protected:
    // A second call stands for the next visit to the lobby: it builds a new canvas and points
    // panel and opener to the new window.
    void Build() {
        Spawn("canvas", [this](SceneObject& canvas) {
            AddScreenCanvas(canvas);
            const LobbyMenu menu = AddLobbyMenu(canvas);
            panel = AddSettingsWindow(canvas, menu);
            opener = *menu.settings;
        });
        panel->Init();
        Step();
    }
    void Open() {
        opener->clicked.Invoke();
        Step();
    }
    // The window and the panel are two components of one object, so either leads to the other.
    SettingsWindow& Window() const { return panel->Object().Get<SettingsWindow>(); }
    Toggle& VibrationSwitch() const { return panel->toggle->Object().Get<Toggle>(); }

    Handle<SettingsPanel> panel;
    Handle<Button> opener;
};

TEST_F(SettingsPage, AFirstVisitSwitchesVibrationsOnAndLeavesTheActionButtonOff) {
    Build();
    // The default for vibrations is written at the first visit, whereas the action button's key
    // stays absent until a player makes a choice. Showing that switch as off must not store it.
    EXPECT_TRUE(Prefs::GetBool("Vibrations"));
    EXPECT_TRUE(*Vibrations::canVibrate);
    Open();
    EXPECT_TRUE(VibrationSwitch().IsOn());
    EXPECT_FALSE(Window().actionToggle->IsOn());
    EXPECT_FALSE(Prefs::HasKey("ActionButton"));
}

TEST_F(SettingsPage, TheActionButtonChoiceIsStoredAndShownAtTheNextVisit) {
    Build();
    Open();
    // No click is raised here: the change of the switch is enough to store the choice.
    Window().actionToggle->SetOn(true);
    EXPECT_TRUE(Prefs::GetBool("ActionButton"));
    Window().actionToggle->SetOn(false);
    EXPECT_FALSE(Prefs::GetBool("ActionButton"));

    Prefs::SetBool("ActionButton", true);
    Build(); // the next lobby
    Open();
    EXPECT_TRUE(Window().actionToggle->IsOn());
}

TEST_F(SettingsPage, StoredOffShowsOffAndTheNextPressTurnsHapticsOn) {
    Prefs::SetBool("Vibrations", false);
    // The running flag is kept apart from the stored value, so both are turned off to begin from a
    // state in which they agree.
    Vibrations::canVibrate = false;
    Build();
    Open();
    EXPECT_FALSE(VibrationSwitch().IsOn());
    VibrationSwitch().SetOn(true); // as the press shows it
    // The switch has already flipped when the click arrives. The handler must end with the flag,
    // the stored value and the switch all on, not turn the switch back; the second press checks
    // the same way down.
    VibrationSwitch().clicked.Invoke();
    EXPECT_TRUE(*Vibrations::canVibrate);
    EXPECT_TRUE(Prefs::GetBool("Vibrations"));
    EXPECT_TRUE(VibrationSwitch().IsOn());
    VibrationSwitch().SetOn(false);
    VibrationSwitch().clicked.Invoke();
    EXPECT_FALSE(*Vibrations::canVibrate);
    EXPECT_FALSE(Prefs::GetBool("Vibrations"));
}

TEST_F(SettingsPage, BackClosesTheWindowWithOneClickOfItsCloseButton) {
    Build();
    Open();
    int clicks = 0;
    // Counts presses of the close button. One press of Back must lead to exactly one, which shows
    // that Back goes through the button and is not handled twice.
    Window().closeButton->clicked.Add(Action([&] { ++clicks; }));
    EXPECT_FALSE(*Lobby::inMainScreen);
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    RunFor(0.25); // Back, then the window's way out.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(panel->Object().IsActive());
    EXPECT_TRUE(*Lobby::inMainScreen);
}

} // namespace
