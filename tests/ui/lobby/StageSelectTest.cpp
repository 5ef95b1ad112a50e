/*
 * Covers the stage picker and the toasts for newly unlocked stages, both built from the loaded
 * unlock config. The picker's tests seed Prefs and the stage inventory, open the window, walk it
 * with the arrows and compare what it shows with the config's list. Records, the chosen stage and
 * the stages still to be announced travel between visits through Prefs, so these have to be set
 * before Open or Init. The toasts are checked by time, one after the other.
 */
#include "content/screens/StageSelect.h"
#include "core/settings/Prefs.h"
#include "meta/progress/Progress.h"
#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/lobby/StageSelectView.h"
#include "ui/lobby/StageToastsView.h"

namespace {

// Opens the picker and judges its look as a whole. The config is kept as a member, so that the
// expectations come from the same list as the window.
class StageSelect : public EngineTest {
protected:
    StageSelect() : config(StageUnlocksConfig::Load()) {}

    // Ownership and records have to be stored before this call. The window is still inactive when
    // it is looked up, hence Inactive::Include; Show then hands over the play and close actions.
    StageSelectView& Open() {
        canvas = Spawn("canvas", [this](SceneObject& root) { AddStageSelectWindow(root, config); });
        picker = canvas->FindInChildren<StageSelectView>(Inactive::Include);
        picker->Show(Action([this] { ++plays; }), Action([this] { ++closes; }));
        Step();
        return *picker;
    }

    // The inventory holds names and not enum values, so the stage is added under its enum name.
    static void Own(StageType stage) { Progress::StageInventoryIds->push_back(EnumName(stage)); }

    // This and Locked are not opposites: a screen that was updated in part, say with the lock gone
    // but the button still off, is neither, and fails whichever is expected.
    bool Playable() const {
        return picker->normalStats->IsActive() && !picker->unlockConditions->IsActive() &&
               picker->playButton->interactable && picker->playButtonText->text == "READY" &&
               !picker->playButtonLock->IsActiveSelf() && picker->backGroundImage->color == Color::white;
    }
    bool Locked() const {
        return !picker->normalStats->IsActive() && picker->unlockConditions->IsActive() &&
               !picker->playButton->interactable && picker->playButtonText->text.empty() &&
               picker->playButtonLock->IsActiveSelf() && picker->backGroundImage->color != Color::white;
    }

    StageUnlocksConfig config;
    Handle<SceneObject> canvas;
    Handle<StageSelectView> picker;
    int plays = 0, closes = 0;
};

TEST_F(StageSelect, AFirstVisitOpensOnTheIslandReadyToPlayWithEmptyRecords) {
    Open();
    EXPECT_TRUE(picker->Object().IsActive());
    // Nothing is owned and nothing stored here, so the first stage of the list has to be playable
    // without an entry in the inventory.
    EXPECT_EQ(picker->selectedStage, StageType::Corvale_Alt);
    EXPECT_EQ(picker->index, 0);
    EXPECT_TRUE(Playable());
    EXPECT_EQ(picker->highScoreText->text, "0");
    EXPECT_EQ(picker->bestCompletionPercentText->text, "0%");
    EXPECT_EQ(picker->titleText->text, ScriptLocalization::MordaxModeHUD::Txt_StartWindowCorvale());
    EXPECT_TRUE(picker->backGroundImage->sprite) << "every stage has a picture";
}

TEST_F(StageSelect, TheArrowsWalkTheListAndWrapAtBothEnds) {
    Own(StageType::Mediterranean);
    // The records are stored per stage under the stage's enum name. Corvale itself gets none, so
    // what it shows further down can only come from Corvale_Alt.
    Prefs::SetInt("HighScore_Corvale_Alt_MordaxMode", 1234567);
    Prefs::SetFloat("BestCompletion_Corvale_Alt_MordaxMode", 42.5f);
    Prefs::SetInt("HighScore_Mediterranean_MordaxMode", 31000);
    Open();

    std::vector<StageType> walked;
    // One press for each stage makes a full circle: the walk starts at index 0, visits 1 up to the
    // last and ends at 0 again.
    for (size_t i = 0; i < config.stageSelectList.size(); ++i) {
        picker->rightButton->clicked.Invoke();
        walked.push_back(picker->selectedStage);
    }
    // The list turned by one place: without its first stage, which then comes at the end.
    std::vector<StageType> expected(config.stageSelectList.begin() + 1, config.stageSelectList.end());
    expected.push_back(StageType::Corvale_Alt);
    EXPECT_EQ(walked, expected) << "right steps through the list and comes back round";

    picker->leftButton->clicked.Invoke();
    EXPECT_EQ(picker->selectedStage, StageType::Corvale) << "left from the first goes to the last";
    EXPECT_TRUE(Locked());
    // The field is read and not the text, as the stage is locked and its stats are hidden.
    EXPECT_EQ(picker->highScore, 1234567) << "Corvale reads the records of Corvale_Alt";

    // From the last stage one back, one forward to the last again, and one more over the end to
    // the first: this crosses the wrap to the right after having crossed it to the left.
    picker->leftButton->clicked.Invoke();
    picker->rightButton->clicked.Invoke();
    picker->rightButton->clicked.Invoke();
    EXPECT_EQ(picker->selectedStage, StageType::Corvale_Alt);
    // Scores are grouped by thousands. The percentage shows its fraction when there is one, as in
    // 42.5%, while an empty record reads 0%.
    EXPECT_EQ(picker->highScoreText->text, "1,234,567");
    EXPECT_EQ(picker->bestCompletionPercentText->text, "42.5%");

    picker->rightButton->clicked.Invoke();
    EXPECT_EQ(picker->selectedStage, StageType::Mediterranean);
    EXPECT_TRUE(Playable()) << "an owned stage";
    EXPECT_EQ(picker->highScoreText->text, "31,000");
    EXPECT_EQ(picker->titleText->text, ScriptLocalization::Stages::Txt_Mediterranean());
    EXPECT_EQ(picker->subTitleText->text, "");

    picker->rightButton->clicked.Invoke();
    EXPECT_EQ(picker->selectedStage, StageType::CorvaleHard);
    EXPECT_TRUE(Locked());
    // A locked stage names where to play and what to reach there: 40,000 in the Mediterranean,
    // above the 31,000 stored at the start.
    EXPECT_EQ(picker->requiredStageText->text, ScriptLocalization::Stages::Txt_InMediterranean());
    EXPECT_EQ(picker->scoreToUnlockText->text, "40,000");
    EXPECT_EQ(picker->subTitleText->text, ScriptLocalization::Stages::Txt_Island_Night_Subtitle());
}

TEST_F(StageSelect, TheStoredStageIsOpenedOnlyOnceTheLobbyTutorialIsDone) {
    struct Case {
        const char* stored;
        bool onboarded;
        StageType opens;
        int index;
    };
    // Japan opens at its index 3 only with the tutorial done. Corvale is replaced by Corvale_Alt,
    // and a name that cannot be used falls back to the first stage. The onboarding stage is kept
    // although the list lacks it, which the index -1 records.
    for (const Case& c :
         {Case{"Japan", true, StageType::Japan, 3}, Case{"Japan", false, StageType::Corvale_Alt, 0},
          Case{"Corvale", true, StageType::Corvale_Alt, 0}, Case{"Atlantis", true, StageType::Corvale_Alt, 0},
          Case{"None", true, StageType::Corvale_Alt, 0},
          Case{"Corvale_Onboarding", true, StageType::Corvale_Onboarding, -1}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        Prefs::SetString("SelectedStage", c.stored);
        // The key is set or deleted explicitly in each round, so a case does not depend on what
        // the round before left behind.
        if (c.onboarded)
            Prefs::SetInt("LobbyOnboardingComplete", 1);
        else
            Prefs::DeleteKey("LobbyOnboardingComplete");
        Open();
        EXPECT_EQ(picker->selectedStage, c.opens);
        EXPECT_EQ(picker->index, c.index);
    }
    // From a stage that is not in the list, right goes to the first and left to the second to last.
    picker->rightButton->clicked.Invoke();
    // The index was -1 from the last case, and one step right makes it 0.
    EXPECT_EQ(picker->selectedStage, config.stageSelectList.front());
    // The press to the right moved the index into the list, so it is put back outside for the
    // other direction.
    picker->index = -1;
    picker->leftButton->clicked.Invoke();
    // One step left of -1 is -2, which counted from the end of the list is size() - 2. From the
    // first stage the same step gives -1, the last stage.
    EXPECT_EQ(picker->selectedStage, config.stageSelectList[config.stageSelectList.size() - 2]);
}

TEST_F(StageSelect, TheTwoIslandLayoutsShareTheBetterRecord) {
    // Each layout is better in one respect: Corvale has the higher score, 5000 against 3000, and
    // Corvale_Alt the higher completion, 70 against 40. Opening has to take the better of each
    // pair, not the whole record of one layout.
    Prefs::SetInt("HighScore_Corvale_MordaxMode", 5000);
    Prefs::SetFloat("BestCompletion_Corvale_MordaxMode", 40);
    Prefs::SetInt("HighScore_Corvale_Alt_MordaxMode", 3000);
    Prefs::SetFloat("BestCompletion_Corvale_Alt_MordaxMode", 70);
    Open();
    for (const char* stage : {"Corvale", "Corvale_Alt"}) {
        EXPECT_EQ(Prefs::GetInt(fmt::format("HighScore_{}_MordaxMode", stage)), 5000) << stage;
        EXPECT_EQ(Prefs::GetFloat(fmt::format("BestCompletion_{}_MordaxMode", stage)), 70) << stage;
    }
    EXPECT_EQ(picker->highScoreText->text, "5,000");

    // With equal scores the completions are left as they are.
    Prefs::SetFloat("BestCompletion_Corvale_MordaxMode", 10);
    // Both scores have been 5000 since the window opened, so this call finds nothing to even out
    // and leaves 10 and 70 apart.
    picker->EqualizeCorvaleDiff();
    EXPECT_EQ(Prefs::GetFloat("BestCompletion_Corvale_MordaxMode"), 10);
    EXPECT_EQ(Prefs::GetFloat("BestCompletion_Corvale_Alt_MordaxMode"), 70);
}

TEST_F(StageSelect, PlayStoresTheStageAndStartsOnceEvenAfterReopening) {
    Own(StageType::Mediterranean);
    Open();
    std::vector<StageType> changes;
    // Notes the announced changes. Browsing to a stage must not count as choosing it, so one entry
    // is expected at the end although the arrow is pressed twice.
    picker->stageChanged.Add(Handler<StageType>(&*canvas, [&](StageType stage) { changes.push_back(stage); }));

    picker->rightButton->clicked.Invoke();
    picker->exitButton->clicked.Invoke();
    EXPECT_EQ(closes, 1);
    // The close action given to the window merely counts, so the test has to hide the window
    // itself.
    picker->Hide();
    RunFor(0.2); // The window's way out.
    EXPECT_FALSE(picker->Object().IsActive());
    EXPECT_FALSE(Prefs::HasKey("SelectedStage")) << "closing stores nothing";

    picker->Show(Action([this] { ++plays; }), Action([this] { ++closes; }));
    // With nothing stored the picker opens on the first stage again, and one press to the right
    // leads to the Mediterranean a second time.
    picker->rightButton->clicked.Invoke();
    picker->playButton->clicked.Invoke();
    EXPECT_EQ(plays, 1) << "the first showing's play went with it";
    EXPECT_EQ(Prefs::GetString("SelectedStage"), "Mediterranean");
    EXPECT_EQ(changes, std::vector{StageType::Mediterranean});
}

// Builds the toasts on an otherwise empty canvas, so that its children tell what is on show.
class StageToasts : public EngineTest {
protected:
    // Leaves Init to the test, which has to store the list of stages first.
    StageToastsView& Make() {
        canvas = Spawn("canvas", [](SceneObject& root) { AddStageToasts(root, StageUnlocksConfig::Load()); });
        toasts = canvas->FindInChildren<StageToastsView>();
        return *toasts;
    }
    // A toast exists as a child of the canvas only while it is shown, so finding it by name is
    // enough.
    bool Showing(const char* toast) const { return canvas->FindChild(toast) != nullptr; }

    Handle<SceneObject> canvas;
    Handle<StageToastsView> toasts;
};

TEST_F(StageToasts, EachUnlockedStageIsToastedInTurnAndThenForgotten) {
    // Names separated by commas, with a comma after the last one too. The empty piece behind it
    // must not count as a stage.
    Prefs::SetString("StagesToUnlock", "Mediterranean,Atlantis,Corvale_Alt,Japan,");
    Make().Init();
    Step();
    EXPECT_TRUE(Showing("toast_mediterranean"));
    EXPECT_FALSE(Showing("toast_japan"));
    // A toast stays for about three seconds: at 2.9 the first still stands, and at 2.9 + 0.2 = 3.1
    // the next has taken its place.
    RunFor(2.9);
    EXPECT_TRUE(Showing("toast_mediterranean"));
    // A name that is no stage, and a stage without a toast, are passed over at once.
    RunFor(0.2);
    EXPECT_FALSE(Showing("toast_mediterranean"));
    EXPECT_TRUE(Showing("toast_japan"));
    // The stored list stays whole while a toast is still up and is emptied after the last one, not
    // name by name.
    EXPECT_EQ(Prefs::GetString("StagesToUnlock"), "Mediterranean,Atlantis,Corvale_Alt,Japan,");
    RunFor(3.1);
    EXPECT_FALSE(Showing("toast_japan"));
    EXPECT_EQ(Prefs::GetString("StagesToUnlock"), "");
    EXPECT_TRUE(toasts->stagesToUnlock.empty());

    Restart();
    Make().Init();
    RunFor(1);
    // The one child left is the toasts' own object, so no toast was added for the emptied list.
    EXPECT_EQ(canvas->ChildCount(), 1) << "nothing to show";
}

} // namespace
