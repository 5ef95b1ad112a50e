/*
 * Turns experience into a rank number; the table is loaded before the subscription, so that
 * ShowRank finds it filled.
 */
#include "ui/lobby/LobbyStatsView.h"

#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "platform/data/DataFile.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/TextWidget.h"

#include <fmt/format.h>

#include <algorithm>

void LobbyStatsView::OnStart() {
    ranks = LoadDataFile<RankConfig>("ranks.json");
    Progress* progress = Service::GetProgress();
    if (!progress)
        return;
    progress->Experience.Subscribe(Handler<const int&>(this, &LobbyStatsView::ShowRank));
}

void LobbyStatsView::ShowRank(const int& experience) {
    const rank& held = ranks.GetRank(experience);
    // The rank's place in the table, which needs GetRank to return a reference into `ranks.ranks`;
    // the first entry shows as 1.
    const auto index = &held - ranks.ranks.data();
    if (rankText)
        rankText->text = fmt::format(fmt::runtime(Translate("Lobby/Txt_Rank")), index + 1);
}
