#pragma once

#include "platform/replication/ProtocolToken.h"

// Every peer registers these at the start of each session, in this order, so that they are token ids 1 and 2
// everywhere.
void RegisterConnectionTokens(TokenRegistry& tokens);

// What a published room shows in the room list.
struct RoomProtocolToken final : ProtocolToken {
    std::string region; // Never set; travels empty.
    std::string status; // "quickmatch" or "private".

    void Write(BitWriter& packet) const override;
    void Read(BitReader& packet) override;
};

// A player's looks and name, on a guest's request to join and on each avatar's creation.
struct PlayerLoadoutToken final : ProtocolToken {
    std::string sharkSkin; // A shark skin's name.
    std::string boatSkin;  // A boat skin's name.
    std::string pName;     // The nickname; bots have none.

    void Write(BitWriter& packet) const override;
    void Read(BitReader& packet) override;
};
