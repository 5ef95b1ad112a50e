/*
 * Holds the names of states, groups, events and commands as compile-time text, one namespace for
 * each, with Combine to join them into dotted paths. The text has to match what the Describe
 * functions register, and nothing here enforces that: a misspelt constant still compiles. Several
 * namespaces share their name with a global class, such as GameState, so a using-directive for
 * NetAssetNames can make the bare name ambiguous; qualify it instead.
 */
#pragma once

#include <string>
#include <string_view>

// The schema's names as constants, for building callback paths: Combine(GameState::SharkData, SharkInfo::SharkLevel)
// is "SharkData.SharkLevel".
namespace NetAssetNames {

// Both views are copied into strings because two string_views cannot be joined with +. The parts
// are not checked, so an empty one leaves a dot at the start or end of the path.
inline std::string Combine(std::string_view asset1, std::string_view asset2) {
    return std::string(asset1) + "." + std::string(asset2);
}
// Joins from the left: "a", "b" and "c" become "a.b" and then "a.b.c". The inner result is a
// temporary that lives until the outer call has made its own copy.
inline std::string Combine(std::string_view asset1, std::string_view asset2, std::string_view asset3) {
    return Combine(Combine(asset1, asset2), asset3);
}

namespace GameState {
inline constexpr std::string_view GameTime = "GameTime";
// Unlike the other names here, this differs from the registered one, "PlayerScores", by its
// brackets. Combined with PlayerInfo::PlayerScore it gives "PlayerScores[].PlayerScore", which
// does not say which slot changed.
inline constexpr std::string_view PlayerScores = "PlayerScores[]"; // The path that every slot shares.
inline constexpr std::string_view GameStartCountDown = "GameStartCountDown";
// Names a group, so a single value below it needs a SharkInfo constant added through Combine.
inline constexpr std::string_view SharkData = "SharkData";
inline constexpr std::string_view LevelRotation = "LevelRotation";
inline constexpr std::string_view ChosenLevel = "ChosenLevel";
// Gives the name of the type, the same text as GameState::typeName, and not a part of any property
// path.
inline std::string ToString() {
    return "GameState";
}
} // namespace GameState

namespace PlayerState {
inline constexpr std::string_view PlayerTransform = "PlayerTransform";
// The name of the group inside the player's state, not the PlayerInfo namespace further down. The
// two work together: Combine(PlayerState::PlayerInfo, PlayerInfo::IsShark) is
// "PlayerInfo.IsShark".
inline constexpr std::string_view PlayerInfo = "PlayerInfo";
inline constexpr std::string_view DIED = "DIED";
inline constexpr std::string_view ATTACK = "ATTACK";
inline constexpr std::string_view XDIR = "XDIR";
inline constexpr std::string_view YDIR = "YDIR";
inline constexpr std::string_view CanMove = "CanMove";
inline std::string ToString() {
    return "PlayerState";
}
} // namespace PlayerState

namespace BonusBoatState {
// Must stay equal to the name that BonusBoatState::Describe registers.
inline constexpr std::string_view Transform = "Transform";
inline std::string ToString() {
    return "BonusBoatState";
}
} // namespace BonusBoatState

namespace SharkState {
inline constexpr std::string_view SharkTransform = "SharkTransform";
inline constexpr std::string_view Health = "Health";
// DIED, ATTACK, XDIR and YDIR have the same text in PlayerState, so such a path does not tell by
// itself which of the two states it belongs to.
inline constexpr std::string_view DIED = "DIED";
inline constexpr std::string_view ATTACK = "ATTACK";
inline constexpr std::string_view XDIR = "XDIR";
inline constexpr std::string_view YDIR = "YDIR";
inline constexpr std::string_view DASH = "DASH";
inline std::string ToString() {
    return "SharkState";
}
} // namespace SharkState

namespace GameEndEvent {
// From here to HeavyShotEvent the constants name the fields of events, not properties of a state.
inline constexpr std::string_view WinnerName = "WinnerName";
inline std::string ToString() {
    return "GameEndEvent";
}
} // namespace GameEndEvent

namespace CreatePickUpEvent {
inline constexpr std::string_view PickUpId = "PickUpId";
inline constexpr std::string_view Position = "Position";
inline constexpr std::string_view InstanceId = "InstanceId";
inline constexpr std::string_view Rotation = "Rotation";
inline std::string ToString() {
    return "CreatePickUpEvent";
}
} // namespace CreatePickUpEvent

namespace ServerPickedUpEvent {
// The same text stands in CreatePickUpEvent and SpawnPickupOnCollision as separate constants, so
// changing one leaves the others as they are.
inline constexpr std::string_view InstanceId = "InstanceId";
inline std::string ToString() {
    return "ServerPickedUpEvent";
}
} // namespace ServerPickedUpEvent

namespace ServerSharkSelection {
inline constexpr std::string_view EntityToTransform = "EntityToTransform";
inline constexpr std::string_view Size = "Size";
inline std::string ToString() {
    return "ServerSharkSelection";
}
} // namespace ServerSharkSelection

namespace ServerGrowSharkEvent {
inline constexpr std::string_view EntityToGrow = "EntityToGrow";
// Repeats the text of ServerSharkSelection::Size, while the entity has a different name in each:
// EntityToTransform there, EntityToGrow here.
inline constexpr std::string_view Size = "Size";
inline std::string ToString() {
    return "ServerGrowSharkEvent";
}
} // namespace ServerGrowSharkEvent

namespace ServerDisablePlayer {
inline constexpr std::string_view EntityToDisable = "EntityToDisable";
inline constexpr std::string_view Eaten = "Eaten";
inline constexpr std::string_view FinalSeconds = "FinalSeconds";
inline constexpr std::string_view SharkOnly = "SharkOnly";
inline std::string ToString() {
    return "ServerDisablePlayer";
}
} // namespace ServerDisablePlayer

namespace GiveExperienceEvent {
inline constexpr std::string_view Experience = "Experience";
inline std::string ToString() {
    return "GiveExperienceEvent";
}
} // namespace GiveExperienceEvent

namespace SendNicknameEvent {
inline constexpr std::string_view PlayerNickname = "PlayerNickname";
// PlayerName and PlayerNickname are distinct: in PlayerInfo the first is "Player_" with the seat
// number and the second is the nickname.
inline constexpr std::string_view PlayerName = "PlayerName";
inline std::string ToString() {
    return "SendNicknameEvent";
}
} // namespace SendNicknameEvent

namespace SpawnPickupOnCollision {
inline constexpr std::string_view Locations = "Locations";
inline constexpr std::string_view DestroyedPlayer = "DestroyedPlayer";
inline constexpr std::string_view InstanceId = "InstanceId";
inline constexpr std::string_view PlayerName = "PlayerName";
inline std::string ToString() {
    return "SpawnPickupOnCollision";
}
} // namespace SpawnPickupOnCollision

namespace UpdateActionPoints {
inline constexpr std::string_view Owner = "Owner";
// This and SharkActionPoints also name properties of PlayerInfo; here they are fields of the
// event.
inline constexpr std::string_view BoatActionPoints = "BoatActionPoints";
inline constexpr std::string_view SharkActionPoints = "SharkActionPoints";
inline std::string ToString() {
    return "UpdateActionPoints";
}
} // namespace UpdateActionPoints

namespace BoostMordaxEvent {
// With no field constants, the type's name is all that this namespace offers, as with the three
// Matchmaking ones below.
inline std::string ToString() {
    return "BoostMordaxEvent";
}
} // namespace BoostMordaxEvent

namespace HeavyShotEvent {
inline constexpr std::string_view Shooter = "Shooter";
inline std::string ToString() {
    return "HeavyShotEvent";
}
} // namespace HeavyShotEvent

namespace Matchmaking_ClientIsLoaded {
inline std::string ToString() {
    return "Matchmaking_ClientIsLoaded";
}
} // namespace Matchmaking_ClientIsLoaded

namespace Matchmaking_ServerBeganMatch {
inline std::string ToString() {
    return "Matchmaking_ServerBeganMatch";
}
} // namespace Matchmaking_ServerBeganMatch

namespace Matchmaking_ServerLaunchedGame {
inline std::string ToString() {
    return "Matchmaking_ServerLaunchedGame";
}
} // namespace Matchmaking_ServerLaunchedGame

namespace PlayerCommand {
namespace Input {
// Input and Result group the constants in C++ alone and are not part of the text:
// PlayerCommand::Input::MoveDirection is "MoveDirection", without a prefix.
inline constexpr std::string_view MoveDirection = "MoveDirection";
inline constexpr std::string_view SpeedPercentage = "SpeedPercentage";
} // namespace Input
namespace Result {
inline constexpr std::string_view Position = "Position";
inline constexpr std::string_view Rotation = "Rotation";
} // namespace Result
inline std::string ToString() {
    return "PlayerCommand";
}
} // namespace PlayerCommand

namespace PlayerInfo {
// These are names within a group and need the name of its holder in front. The same group sits in
// the score slots and in each avatar's state, so the prefix decides which is meant:
// "PlayerScores[].IsDisabled" or "PlayerInfo.IsDisabled".
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view PlayerScore = "PlayerScore";
inline constexpr std::string_view BoatLevel = "BoatLevel";
inline constexpr std::string_view IsShark = "IsShark";
inline constexpr std::string_view PlayerColor = "PlayerColor";
inline constexpr std::string_view IsDisabled = "IsDisabled";
inline constexpr std::string_view PlayerNickname = "PlayerNickname";
inline constexpr std::string_view BoatActionPoints = "BoatActionPoints";
inline constexpr std::string_view SharkActionPoints = "SharkActionPoints";
inline std::string ToString() {
    return "PlayerInfo";
}
} // namespace PlayerInfo

namespace SharkInfo {
inline constexpr std::string_view IsSharkAvailable = "IsSharkAvailable";
inline constexpr std::string_view SharkLevel = "SharkLevel";
inline constexpr std::string_view SharkScore = "SharkScore";
// Combined with GameState::SharkData this gives "SharkData.CurrentHealth"; the health in
// SharkState is a separate property named "Health".
inline constexpr std::string_view CurrentHealth = "CurrentHealth";
// The same text as PlayerInfo::PlayerName, told apart by the "SharkData" in front of it.
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view PlayerNickname = "PlayerNickname";
inline std::string ToString() {
    return "SharkInfo";
}
} // namespace SharkInfo

} // namespace NetAssetNames
