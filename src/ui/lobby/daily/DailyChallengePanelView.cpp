/*
 * Draws one challenge from the numbers its owner passes in and puts the owner's claim action on
 * the button. SetUp comes first, since Show picks the frame colour from the progress and goal
 * stored by it or by UpdateProgress. Hide drops the button's handlers, so a panel shown again
 * needs another SetUp before it can be claimed.
 */
#include "ui/lobby/daily/DailyChallengePanelView.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/lobby/daily/RewardPicture.h"

#include <fmt/format.h>

// Minutes are not split into hours: 3700 seconds read "61m 40s".
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

void DailyChallengePanelView::SetUp(const std::string& desc, const std::string& rewardSprite,
                                    const std::string& rewardAmt, int progress, int goal, Action onClaimClicked,
                                    bool formatAsTime) {
    // Without this, a second SetUp would stack its claim on the first and one press would run
    // both.
    claimButton->clicked.Clear();
    description->text = desc;
    ShowRewardPicture(*rewardIcon, rewardSprite);
    rewardAmnt->text = rewardAmt;
    claimButton->clicked.Add(std::move(onClaimClicked));
    claimButton->clicked.Add(this, [this] { OnClaimedEvent.Invoke(); });
    UpdateProgress(progress, goal, formatAsTime);
}

void DailyChallengePanelView::UpdateProgress(int progress, int goal, bool formatAsTime) {
    prog = progress;
    this->goal = goal;
    // A goal of zero or less counts as reached, which also avoids the division; 30 of 120 gives
    // 0.25 and keeps the slider.
    const float done = goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1;
    const bool reached = done >= 1;
    claimButton->Object().SetActive(reached);
    progressSlider->Object().SetActive(!reached);
    progressTxt->Object().SetActive(!reached);
    if (!reached)
        progressSlider->SetValue(done);
    progressTxt->text = formatAsTime ? fmt::format("{} / {}", MinutesAndSeconds(progress), MinutesAndSeconds(goal))
                                     : fmt::format("{} / {}", progress, goal);
}

void DailyChallengePanelView::Show(bool wasClaimed) {
    const Color frame = wasClaimed ? claimed : prog == goal ? completed : inProgress;
    challengeFrame->color = frame;
    rewardFrame->color = frame;
    rewardBlocker->SetActive(wasClaimed);
    infoBlocker->SetActive(wasClaimed);
    // A claimed challenge pays once: its button stays under the blocker and takes no press.
    claimButton->interactable = !wasClaimed;
}

void DailyChallengePanelView::Hide() {
    claimButton->clicked.Clear();
}
