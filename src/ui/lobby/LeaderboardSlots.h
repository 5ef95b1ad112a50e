#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <array>

class ImageWidget;
class TextWidget;

// A row of the lobby's leaderboard.
class LeaderboardPlayerSlot : public Component {
public:
    Handle<TextWidget> PlayerRank, PlayerName, Score;
};

// One of the first three places, with the picture of its rank.
class LeaderboardPlayerSlotTop3View : public Component {
public:
    Handle<TextWidget> PlayerRank, PlayerName, Score;
    Handle<ImageWidget> RankImage;
    std::array<Sprite, 3> RankSprites; // For places 1, 2 and 3.
};

// A row for the player's own rank. Nothing fills it yet.
class PlayerRankView : public Component {
public:
    Handle<TextWidget> PlayerRank, PlayerName, Score;
};
