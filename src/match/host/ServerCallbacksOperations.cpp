/*
 * Raises the match events that the host decides on, such as a new Mordax, a sunk boat or a
 * collected pickup. A Handle method fills one event and sends it, and the effect follows in the
 * matching OnEvent handler. Some shared state changes here already, before the event goes out: the
 * IsShark flags, Mordax's health and names, IsDisabled and the pickup counter.
 */
#include "core/io/Log.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/host/ServerCallbacks.h"
#include "platform/replication/NetEntity.h"

#include <fmt/format.h>

// The chosen avatar must already have IsShark set: the loop skips avatars without it, so no
// selection event would go out otherwise.
void ServerCallbacks::HandleSharkSelection(NetEntity& entity, float size) {
    PlayerBehavior* chosen = GameLogic::FindPlayer(&entity);
    GameState* state = GameLogic::MatchState();
    if (!chosen || !state) {
        Log::Error("Error: No Shark was selected or set");
        return;
    }
    const std::string name = chosen->State().PlayerInfo.PlayerName;
    const std::string nickname = chosen->State().PlayerInfo.PlayerNickname;
    const SharkConfig& shark = config->gameData.Match.shark;
    for (const auto& [object, player] : *GameLogic::currentPlayers) {
        if (!player || !player->Entity().IsAttached())
            continue;
        PlayerInfo& info = player->State().PlayerInfo;
        if (!info.IsShark)
            continue;
        if (player.Get() != chosen) {
            info.IsShark = false; // The old Mordax is a boat again.
            continue;
        }
        // Health is linear in the level: for example, a baseHealth of 100 and 20 per level give
        // 140 at level 2.
        state->SharkData.CurrentHealth = shark.baseHealth + state->SharkData.SharkLevel * shark.healthIncreasePerLevel;
        state->SharkData.PlayerName = name;
        state->SharkData.PlayerNickname = nickname;
        ServerSharkSelection& selection = ServerSharkSelection::Create(*entity.Owner());
        selection.EntityToTransform = &entity;
        selection.Size = size;
        selection.Send();
    }
}

// An n of 7 gives "PickUp_7, PickUp_8, PickUp_9", one string for the whole drop.
std::string ServerCallbacks::WreckPickupIds(int n) {
    return fmt::format("PickUp_{0}, PickUp_{1}, PickUp_{2}", n, n + 1, n + 2);
}

void ServerCallbacks::HandleCollisionSpawner(NetEntity& player, const std::string& locations) {
    const int first = pickupInstanceNumber;
    // Reserves the three numbers that WreckPickupIds uses; with a smaller step the next wreck
    // would repeat an id.
    pickupInstanceNumber += 3;
    SpawnPickupOnCollision& drop = SpawnPickupOnCollision::Create(*player.Owner());
    drop.Locations = locations;
    drop.InstanceId = WreckPickupIds(first);
    drop.DestroyedPlayer = &player;
    drop.Send();
}

void ServerCallbacks::HandleDisablePlayer(NetEntity& entity, bool eaten) {
    // Out from this moment, not from when the event comes back: a second contact in the same step finds the boat
    // already sunk, and neither knocks it out nor pays for it again.
    if (PlayerBehavior* avatar = GameLogic::FindPlayer(&entity))
        avatar->State().PlayerInfo.IsDisabled = true;
    const GameState* state = GameLogic::MatchState();
    ServerDisablePlayer& knockOut = ServerDisablePlayer::Create(*entity.Owner());
    // False without a match state, and also when GameTime equals finalSeconds exactly.
    knockOut.FinalSeconds = state && state->GameTime < finalSeconds;
    knockOut.EntityToDisable = &entity;
    knockOut.Eaten = eaten;
    knockOut.Send();
}

void ServerCallbacks::HandleSharkGrowth(NetEntity& entity, float size) {
    ServerGrowSharkEvent& growth = ServerGrowSharkEvent::Create(*entity.Owner());
    growth.EntityToGrow = &entity;
    growth.Size = size;
    growth.Send();
}

void ServerCallbacks::HandlePickup(const std::string& instanceId) {
    if (!GameLogic::gameData)
        return;
    ServerPickedUpEvent& picked = ServerPickedUpEvent::Create(*GameLogic::gameData->Entity().Owner());
    picked.InstanceId = instanceId;
    picked.Send();
}
