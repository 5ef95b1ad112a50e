/*
 * Registers the replicated properties of the match state and of the two groups it holds, each
 * under the name of its member. NetAssetNames repeats these names for building callback paths, and
 * the compiler does not compare the two, so a rename has to be made in both.
 */
#include "netschema/GameState.h"

void PlayerInfo::Describe(Layout<PlayerInfo>& layout) {
    layout.Add(&PlayerInfo::PlayerName, "PlayerName");
    layout.Add(&PlayerInfo::PlayerScore, "PlayerScore");
    layout.Add(&PlayerInfo::BoatLevel, "BoatLevel");
    layout.Add(&PlayerInfo::IsShark, "IsShark");
    layout.Add(&PlayerInfo::PlayerColor, "PlayerColor");
    layout.Add(&PlayerInfo::IsDisabled, "IsDisabled");
    layout.Add(&PlayerInfo::PlayerNickname, "PlayerNickname");
    layout.Add(&PlayerInfo::BoatActionPoints, "BoatActionPoints");
    layout.Add(&PlayerInfo::SharkActionPoints, "SharkActionPoints");
}

void SharkInfo::Describe(Layout<SharkInfo>& layout) {
    layout.Add(&SharkInfo::IsSharkAvailable, "IsSharkAvailable");
    layout.Add(&SharkInfo::SharkLevel, "SharkLevel");
    layout.Add(&SharkInfo::SharkScore, "SharkScore");
    layout.Add(&SharkInfo::CurrentHealth, "CurrentHealth");
    layout.Add(&SharkInfo::PlayerName, "PlayerName");
    layout.Add(&SharkInfo::PlayerNickname, "PlayerNickname");
}

void GameState::Describe(Layout<GameState>& layout) {
    layout.Add(&GameState::GameTime, "GameTime");
    // One registration covers all eight slots; callbacks on them share the path "PlayerScores[]".
    layout.Array(&GameState::PlayerScores, "PlayerScores");
    layout.Add(&GameState::GameStartCountDown, "GameStartCountDown");
    // The properties of SharkInfo sit below this name, as in "SharkData.SharkLevel".
    layout.Group(&GameState::SharkData, "SharkData");
    layout.Add(&GameState::LevelRotation, "LevelRotation");
    layout.Add(&GameState::ChosenLevel, "ChosenLevel");
    layout.SendsCreationPlacement();
}
