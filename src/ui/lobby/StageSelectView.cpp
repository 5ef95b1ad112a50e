/*
 * Lets the player walk the stages, and shows each one from two sources: the unlock table for its
 * picture and conditions, the preferences for its records. Show binds the actions and calls Init,
 * which restores the last choice, merges the two Corvale records and draws the stage. The arrows
 * go through MoveTo, which changes `selectedStage` and `index` together and draws again. The
 * choice is stored only when play is pressed, and Hide drops the actions that Show added.
 */
#include "ui/lobby/StageSelectView.h"

#include "core/settings/Prefs.h"
#include "meta/progress/Progress.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/StageTitles.h"
#include "ui/common/ViewTransitionEvents.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr std::string_view selectedStageKey = "SelectedStage";
const Color lockedTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

// The enumerator's name is part of the key, as in "HighScore_Japan_MordaxMode", so renaming a
// stage would cut it off from its stored records.
std::string StageSelectView::HighScoreKey(StageType stage) {
    return fmt::format("HighScore_{}_MordaxMode", EnumName(stage));
}

std::string StageSelectView::BestCompletionKey(StageType stage) {
    return fmt::format("BestCompletion_{}_MordaxMode", EnumName(stage));
}

void StageSelectView::OnWake() {
    leftButton->clicked.Add(this, &StageSelectView::OnLeftArrow);
    rightButton->clicked.Add(this, &StageSelectView::OnRightArrow);
}

void StageSelectView::Show(Action onPlay, Action onClose) {
    if (transitionEvents)
        transitionEvents->PlayIntro();
    else
        Object().SetActive(true);
    // The choice is stored and announced before `onPlay` runs, so whatever that starts can already
    // read the new stage.
    playButton->clicked.Add(Action(this, [this, onPlay = std::move(onPlay)] {
        SaveSelectedStage();
        stageChanged.Invoke(selectedStage);
        onPlay();
    }));
    exitButton->clicked.Add(std::move(onClose));
    Init();
}

void StageSelectView::Hide() {
    // Show adds its handlers afresh each time, so without this a reopened window would run the
    // play and close actions of earlier openings too.
    playButton->clicked.Clear();
    exitButton->clicked.Clear();
    if (transitionEvents)
        transitionEvents->PlayOutro();
    else
        Object().SetActive(false);
}

void StageSelectView::Init() {
    // A stored name that is no stage (None included), from an older game or a damaged store, opens on the first
    // stage.
    selectedStage = StageType::Corvale_Alt;
    if (Prefs::HasKey(selectedStageKey)) {
        const std::optional<StageType> stored = ParseEnum<StageType>(Prefs::GetString(selectedStageKey));
        // A stored Corvale also opens as Corvale_Alt, and until the lobby onboarding is marked
        // complete no stored choice is taken up.
        if (stored && *stored != StageType::Corvale && *stored != StageType::None &&
            Prefs::HasKey("LobbyOnboardingComplete"))
            selectedStage = *stored;
    }
    stages = config.stageSelectList;
    const auto found = std::ranges::find(stages, selectedStage);
    index = found == stages.end() ? -1 : static_cast<int>(found - stages.begin());
    // Must come before RefreshView, which reads the records that this may rewrite.
    EqualizeCorvaleDiff();
    RefreshView();
}

// Raises both Corvale records to the better of the two. Scores of 1200 and 3000 with completions
// of 40 and 65 end as 3000 and 65 under both stages' keys. Score and completion are compared
// separately, so the merged pair may come from different runs.
void StageSelectView::EqualizeCorvaleDiff() {
    const std::string corvaleScore = HighScoreKey(StageType::Corvale);
    if (!Prefs::HasKey(corvaleScore))
        return;
    const int alt = Prefs::GetInt(HighScoreKey(StageType::Corvale_Alt));
    const int corvale = Prefs::GetInt(corvaleScore);
    if (alt == corvale)
        return;
    // All four values are read before the loop starts to overwrite them.
    const float best = std::max(Prefs::GetFloat(BestCompletionKey(StageType::Corvale_Alt)),
                                Prefs::GetFloat(BestCompletionKey(StageType::Corvale)));
    for (const StageType stage : {StageType::Corvale_Alt, StageType::Corvale}) {
        Prefs::SetInt(HighScoreKey(stage), std::max(alt, corvale));
        Prefs::SetFloat(BestCompletionKey(stage), best);
    }
}

void StageSelectView::FetchHighScores() {
    // Corvale shows the records kept under Corvale_Alt.
    const StageType records = selectedStage == StageType::Corvale ? StageType::Corvale_Alt : selectedStage;
    highScore = Prefs::GetInt(HighScoreKey(records));
    bestCompletion = Prefs::GetFloat(BestCompletionKey(records));
}

void StageSelectView::RefreshView() {
    FetchHighScores();
    const StageData* data = config.Find(selectedStage);
    // A stage without an entry has no picture and nothing that unlocks it.
    const StageData none;
    const StageData& stage = data ? *data : none;
    backGroundImage->sprite = stageImages ? stageImages(stage.stageImage) : Sprite{};
    titleText->text = GetLocalizedStageTitle(selectedStage);
    subTitleText->text = GetLocalizedSubTitle(selectedStage);

    const std::vector<std::string>& owned = Progress::StageInventoryIds;
    // Corvale_Alt needs no unlocking; any other stage must be in the inventory under its
    // enumerator's name.
    const bool isOwned = selectedStage == StageType::Corvale_Alt ||
                         std::ranges::find(owned, std::string(EnumName(selectedStage))) != owned.end();
    backGroundImage->color = isOwned ? Color::white : lockedTint;
    unlockConditions->SetActive(!isOwned);
    normalStats->SetActive(isOwned);
    // The lock rests on this line: the play handler itself does not ask whether the stage is
    // owned.
    playButton->interactable = isOwned;
    if (playButtonLock)
        playButtonLock->SetActive(!isOwned);
    if (isOwned) {
        highScoreText->text = GroupThousands(highScore);
        bestCompletionPercentText->text = fmt::format("{}%", bestCompletion);
        playButtonText->text = "READY";
    } else {
        requiredStageText->text = GetLocalizedStageTitleForRequired(stage.requiredStage);
        scoreToUnlockText->text = GroupThousands(stage.scoreToUnlock);
        playButtonText->text.clear();
    }
}

void StageSelectView::SaveSelectedStage() {
    Prefs::SetString(selectedStageKey, std::string(EnumName(selectedStage)));
}

void StageSelectView::OnRightArrow() {
    // Wraps past the end: of five stages, index 4 goes to 0. An index of -1, a stage outside the
    // list, goes to the first.
    if (!stages.empty())
        MoveTo((index + 1) % static_cast<int>(stages.size()));
}

void StageSelectView::OnLeftArrow() {
    if (!stages.empty()) {
        const int count = static_cast<int>(stages.size());
        // Adding the count first keeps the remainder from going negative: of five stages, index 0
        // goes to (0 + 5 - 1) % 5 = 4.
        MoveTo((index + count - 1) % count);
    }
}

// `position` must be a valid index into `stages`; the arrows ensure that by ruling out an empty
// list and taking the remainder by its size.
void StageSelectView::MoveTo(int position) {
    selectedStage = stages[static_cast<size_t>(position)];
    index = static_cast<int>(std::ranges::find(stages, selectedStage) - stages.begin());
    RefreshView();
}

std::string StageSelectView::GetLocalizedStageTitle(StageType stage) {
    return StageTitle(stage);
}

std::string StageSelectView::GetLocalizedSubTitle(StageType stage) {
    return StageSubtitle(stage);
}

// Gives the stage's name in the form that goes into the unlock condition. Corvale, Corvale_Alt and
// any value not listed share the default text.
std::string StageSelectView::GetLocalizedStageTitleForRequired(StageType stage) {
    using namespace ScriptLocalization::Stages;
    switch (stage) {
    case StageType::Mediterranean:
        return Txt_InMediterranean();
    case StageType::MediterraneanHard:
        return Txt_InMediterraneanNight();
    case StageType::Japan:
        return Txt_InSeaOfJapan();
    case StageType::JapanHard:
        return Txt_InSeaOfJapan_Night();
    case StageType::CorvaleHard:
        return Txt_InCorvale_Night();
    default:
        return Txt_InCorvale();
    }
}
