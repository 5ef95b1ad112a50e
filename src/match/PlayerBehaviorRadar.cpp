#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "platform/replication/Session.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/MatchHud.h"

// The heavy shot of the boat's gun: the controlling device asks for it, and every device fires its own copy.

void PlayerBehavior::HeavyShot() {
    NetEntity& entity = Entity();
    // Mordax has no gun of its own to spend the bar on.
    if (!MayAct() || !entity.HasControl() || State().PlayerInfo.IsShark)
        return;
    auto& shot = entity.Owner()->CreateEvent<HeavyShotEvent>(&entity, EventTargets::Everyone);
    shot.Shooter = &entity;
    shot.Send();
}

void PlayerBehavior::OnEvent(HeavyShotEvent& event) {
    // The event travels on the shooter's own entity; one that names another shooter would fire a gun that its
    // sender does not steer.
    if (event.Shooter.Get() != &Entity())
        return;
    // Only a boat that may move fires, whatever its sender claims.
    if (!MayAct() || State().PlayerInfo.IsShark)
        return;
    PlayerBehavior* shooter = GameLogic::FindPlayer(event.Shooter.Get());
    if (!shooter || !shooter->radar || !shooter->radar->HeavyShot())
        return;
    if (shooter->Entity().HasControl() && shooter->playerCanvas && shooter->playerCanvas->action)
        shooter->playerCanvas->action->ResetBoatActionPoints();
}
