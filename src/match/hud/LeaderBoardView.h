#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class ImageWidget;
class TextWidget;

// One row of the in-match scoreboard.
struct Entry {
    std::string seatName; // The PlayerName of the player shown, which tells players apart where nicknames do not.
    Handle<TextWidget> playerName, playerScore;
    Handle<ImageWidget> mordaxIndicator;
};

// The in-match scoreboard. The match fills rows 0 to 2; row 3 is the local player's own.
class LeaderBoardView : public Component {
public:
    std::vector<Entry> entries;
    const std::vector<Entry>& Entries() const { return entries; }
};
