#pragma once

#include "meta/progress/RankConfig.h"
#include "platform/scene/Component.h"

class TextWidget;

// The player's rank, experience and coins at the top of the lobby, kept up to date as they change.
class LobbyStatsView : public Component {
public:
    Handle<TextWidget> rankText, experienceText, coinsText;

    void OnStart() override;

private:
    void ShowExperience(const int& experience);
    void ShowCoins(const int& coins);

    RankConfig ranks;
};
