#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

class Leaderboard;
class TextWidget;

// The lobby's board of the best scores. It asks the backend once, when it first runs, and lists what comes: the first
// three places in large slots with the picture of their rank, every other place in a plain row. Until then, or when
// the board is empty or cannot be fetched, `statusText` says so.
class LeaderboardView : public Component {
public:
    Handle<Leaderboard> leaderboard;
    Template playerRankTemplate; // The player's own rank; not shown yet.
    Template playerSlotTemplate;
    Template top3SlotTemplate;
    Handle<SceneObject> VerticalBox; // Receives the rows.
    Handle<TextWidget> statusText;

    static constexpr std::string_view statistic = "TopScore";

    void OnStart() override;

private:
    Routine FetchAndFill();
    void Fill();
    void SayStatus(std::string_view term);
};
