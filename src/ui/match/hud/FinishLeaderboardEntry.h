#pragma once

#include "platform/scene/Component.h"

class ImageWidget;
class TextWidget;

// One row of the board that the match ends on. The HUD makes one for each finishing player and fills it.
class FinishLeaderboardEntry : public Component {
public:
    Handle<TextWidget> playerName;
    Handle<SceneObject> playerIndicator; // Marks the row of this device's player.
    Handle<TextWidget> playerScore;
    Handle<TextWidget> expReward;
    Handle<ImageWidget> doublePointsImage; // The ad removal doubles the experience of a match.
};
