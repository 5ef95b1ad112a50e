/*
 * Shows the experience as a number, a rank icon and a bar between two milestones. The start fills
 * the number and the icon, then two subscriptions keep the number and the bar current, while the
 * icon is not touched again.
 */
#include "ui/lobby/ExperienceView.h"

#include "flow/services/Service.h"
#include "meta/achievements/AchievementsConfig.h"
#include "meta/progress/Progress.h"
#include "platform/render/Resources.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/common/ExperienceMilestones.h"

void ExperienceView::OnStart() {
    Progress* progress = Service::GetProgress();
    if (!progress)
        return;
    const int experience = progress->Experience.Value();
    experienceBarText->text = std::to_string(experience);
    progress->Experience.Subscribe(Handler<const int&>(this, &ExperienceView::ShowExperience));
    if (levelIcon && !config.ranks.empty())
        if (Sprite icon = Resources::LoadSprite(config.GetRank(experience).rankIcon))
            levelIcon->sprite = std::move(icon);
    progress->Experience.Subscribe(Handler<const int&>(this, [this](const int& value) { UpdateXPSlider(value); }));
}

void ExperienceView::ShowExperience(const int& experience) {
    experienceBarText->text = std::to_string(experience);
}

void ExperienceView::UpdateXPSlider(int exp) {
    CalcXPValues(exp);
    // Sliders keep what they are given within 0..1; a band without an end shows empty rather than dividing by zero.
    const float delta = xpValues.Delta();
    expSlider->SetValue(delta != 0 ? xpValues.Prog(exp) / delta : 0);
}

// Relies on milestones in ascending order, as the loop stops at the first one not reached. With
// milestones at 100 and 250, an experience of 180 gives 100 and 250; exactly 250 counts as
// reached. Before the first, prev is 0; past the last, next stays 0.
void ExperienceView::CalcXPValues(int currXP) {
    int prev = 0, next = 0;
    for (const Achievement* milestone : ExperienceMilestones::All()) {
        if (currXP >= milestone->amount) {
            prev = milestone->amount;
            continue;
        }
        next = milestone->amount;
        break;
    }
    xpValues = {prev, next};
}
