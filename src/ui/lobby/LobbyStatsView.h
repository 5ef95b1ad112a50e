#pragma once

#include "meta/progress/RankConfig.h"
#include "platform/scene/Component.h"

class TextWidget;

// The player's rank at the top of the lobby, kept up to date as the experience changes. The experience and the coins
// beside it have views of their own.
class LobbyStatsView : public Component {
public:
    Handle<TextWidget> rankText;

    void OnStart() override;

private:
    void ShowRank(const int& experience);

    RankConfig ranks;
};
