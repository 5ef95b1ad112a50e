/*
 * Fills the text from the coin total at start and leaves later updates to a subscription; without
 * the progress service the text stays as it was.
 */
#include "ui/lobby/CoinView.h"

#include "flow/services/Service.h"
#include "meta/progress/Progress.h"
#include "platform/base/Strings.h"
#include "platform/widgets/TextWidget.h"

void CoinView::OnStart() {
    Progress* progress = Service::GetProgress();
    if (!progress)
        return;
    coinText->text = std::to_string(progress->Coins.Value());
    progress->Coins.Subscribe(Handler<const int&>(this, &CoinView::ShowCoins));
}

void CoinView::ShowCoins(const int& coins) {
    coinText->text = GroupThousands(coins);
}
