#pragma once

#include "platform/replication/NetFactory.h"

// One player as every peer sees it: a score slot of the GameState, and the group inside each avatar's PlayerState.
// Only the owner of the state that holds it writes it.
class PlayerInfo : public NetGroup {
public:
    static constexpr NetTypeId typeId = 21;
    static constexpr std::string_view typeKey = "bb0bcc8fb3c9cd4fa49207b5fce8a9bd";
    static constexpr std::string_view typeName = "PlayerInfo";
    static constexpr NetKind kind = NetKind::Object;

    Property<std::string> PlayerName; // "Player_" and the seat number, 1 to 8; what the boards and records go by.
    Property<int32_t> PlayerScore;
    Property<int32_t> BoatLevel;
    Property<bool> IsShark; // This player is Mordax now.
    Property<Color> PlayerColor;
    Property<bool> IsDisabled; // Out, waiting to come back.
    Property<std::string> PlayerNickname;
    // Kept so that the wire form stays whole; nothing writes them.
    Property<float> BoatActionPoints;
    Property<float> SharkActionPoints;

    static void Describe(Layout<PlayerInfo>& layout);
};

// The record of the current Mordax.
class SharkInfo : public NetGroup {
public:
    static constexpr NetTypeId typeId = 22;
    static constexpr std::string_view typeKey = "5178e2746372344cad94b7201f04392c";
    static constexpr std::string_view typeName = "SharkInfo";
    static constexpr NetKind kind = NetKind::Object;

    Property<bool> IsSharkAvailable; // Until the first player takes the role.
    Property<int32_t> SharkLevel;
    Property<int32_t> SharkScore;
    Property<int32_t> CurrentHealth;
    Property<std::string> PlayerName;
    Property<std::string> PlayerNickname;

    static void Describe(Layout<SharkInfo>& layout);
};

// What every peer must agree on for a whole match, on the one match-data entity that the host spawns.
class GameState final : public NetState {
public:
    static constexpr NetTypeId typeId = 17;
    static constexpr std::string_view typeKey = "8e3f661b30cf424fbe79915fbb254e5e";
    static constexpr std::string_view typeName = "GameState";
    static constexpr NetKind kind = NetKind::State;
    static constexpr int seats = 8;

    Property<float> GameTime; // Seconds left on the match clock.
    // Slot s belongs to seat s; its callback path is "PlayerScores[]", told the slot that changed.
    std::array<PlayerInfo, seats> PlayerScores;
    Property<float> GameStartCountDown; // Seconds before play starts.
    SharkInfo SharkData;
    Property<float> LevelRotation; // Degrees; its change builds the level on every peer.
    Property<int32_t> ChosenLevel; // Index of the level layout.

    static void Describe(Layout<GameState>& layout);
};

// The state as game code names it.
using IGameState = GameState;
