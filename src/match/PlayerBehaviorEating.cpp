#include "match/PlayerBehavior.h"

#include "core/io/Log.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "match/host/ServerCallbacks.h"
#include "match/pickups/PickUpID.h"
#include "match/weapons/Projectile.h"
#include "meta/progress/Progress.h"
#include "meta/services/Vibrations.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"
#include "ui/audio/RandomizePitch.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

// Eating swimmers, boats and the bonus boat, and the hits of boats' bullets on Mordax. Every device runs the contacts
// of its own copies; the host alone changes scores, health and the match record, and asks its driver to knock
// avatars out. The controlling device adds the feel: haptics, effects, sounds and pop-ups.

namespace {

constexpr float pickupActionPoints = 5;
constexpr float boatEatenActionPoints = 10;
constexpr float hitActionPoints = 10;
constexpr float scorePopUpSeconds = 1;
constexpr float killShotPopUpSeconds = 2.5f;
constexpr float landingSpread = 20; // Units in x and z around the wreck.

void ShakeCameraHeavily() {
    SceneReferences* refs = GameLogic::sceneRefs.Get();
    if (refs && refs->FollowCam())
        refs->FollowCam()->TriggerHeavyCamShake();
}

// Fills the action bars of the avatar's controlling device, through the network when that is a guest.
void RaiseActionPoints(PlayerBehavior& raiser, EventTargets targets, float boatPoints, float sharkPoints) {
    NetEntity& entity = raiser.Entity();
    auto& event = UpdateActionPoints::Create(entity, targets);
    event.BoatActionPoints = boatPoints;
    event.SharkActionPoints = sharkPoints;
    event.Send();
}

// The score and level that the boards read.
void CopyIntoRow(PlayerBehavior& player) {
    PlayerInfo* row = player.ScoreRow();
    if (!row)
        return;
    const PlayerInfo& info = player.State().PlayerInfo;
    row->PlayerScore = info.PlayerScore.Get();
    row->BoatLevel = info.BoatLevel.Get();
}

void AddScore(PlayerBehavior& player, int gain) {
    PlayerInfo& info = player.State().PlayerInfo;
    info.PlayerScore = info.PlayerScore + player.ReducedForBots(gain);
}

// Mordax's score grows Mordax; a bot's cut does not apply to it.
void AddSharkScore(int gain) {
    if (GameState* game = GameLogic::MatchState())
        game->SharkData.SharkScore = game->SharkData.SharkScore + gain;
}

// A bot stops chasing what it has just eaten or sunk.
void ForgetBotTarget(PlayerBehavior& player, const SceneObject& touched, const SceneObject* eaten) {
    if (player.Entity().IsControlled() || !player.radar)
        return;
    const SceneObject* target = player.radar->botTarget.Object();
    if (target && (target == &touched || target == eaten))
        player.radar->botTarget.Clear();
}

// Mordax snaps its jaws, unless it is biting already. Only the host and the controller may raise the trigger.
void Bite(PlayerBehavior& mordax, bool withEffect) {
    NetEntity& entity = mordax.Entity();
    if (!entity.IsOwner() && !entity.HasControl())
        return;
    const bool isBiting = mordax.sharkAnims && mordax.sharkAnims->StateName() == "Attack1";
    if (!isBiting)
        mordax.State().ATTACK();
    if (withEffect && entity.HasControl() && mordax.biteVFX)
        mordax.biteVFX->Play();
}

int ValueOfBoat(const GrowingThresholds& tables, int level) {
    return level < 1 ? tables.baseBoatScore : level * tables.baseBoatScore;
}

int ValueOfKill(const GrowingThresholds& tables, int sharkLevel) {
    return sharkLevel > 0 ? tables.baseSharkScore * sharkLevel : tables.baseSharkScore;
}

void EatPickup(PlayerBehavior& eater, SceneObject& touched) {
    const PickUpID* pickup = touched.FindInParents<PickUpID>();
    if (!pickup)
        return;
    const int points = pickup->score;
    NetEntity& entity = eater.Entity();
    PlayerInfo& info = eater.State().PlayerInfo;
    const bool isShark = info.IsShark;

    if (entity.HasControl()) {
        if (Vibrations::isIphone())
            Vibrations::SelectionVibration();
        else
            Vibrations::LightVibration();
        if (eater.pickedUpvfx)
            eater.pickedUpvfx.Instantiate(touched.Position(), touched.Rotation());
        if (eater.pickUpSFX)
            eater.pickUpSFX->PlaySound();
        if (eater.playerCanvas)
            eater.playerCanvas->StartScoreUp(scorePopUpSeconds, points);
    }
    if (entity.IsOwner()) {
        // Every device takes the pickup away on its own contact; the host's word reaches those whose copy met
        // nothing.
        if (eater.server && pickup->HasId())
            eater.server->HandlePickup(pickup->Id());
        ForgetBotTarget(eater, touched, &touched.Root());
        RaiseActionPoints(eater, EventTargets::Everyone, isShark ? 0 : pickupActionPoints,
                          isShark ? pickupActionPoints : 0);
        AddScore(eater, points);
        CopyIntoRow(eater);
        if (isShark) {
            AddSharkScore(points);
            ++eater.swimmersCollectedByShark;
        } else {
            ++eater.swimmersCollectedByBoat;
        }
    }
    if (isShark)
        Bite(eater, true);

    if (touched.ChildCount() > 0)
        if (auto* renderer = touched.FindInChildren<MeshRenderer>())
            renderer->SetEnabled(false);
    Log::Message(fmt::format("Ate {}", touched.name), &touched);
    // Out of play at once, so that the other contacts of this step, of this avatar or another, find nothing to eat.
    SceneObject& root = touched.Root();
    root.SetActive(false);
    Destroy(root);
}

// Knocks `victim` out on the host: from here on it is neither eaten nor rammed again, even by a contact of this step.
bool KnockOut(PlayerBehavior& winner, PlayerBehavior& victim, bool eaten, bool dropsPickups) {
    ServerCallbacks* server = winner.server.Get();
    if (!server)
        return false;
    NetEntity& entity = victim.Entity();
    victim.State().PlayerInfo.IsDisabled = true;
    if (dropsPickups)
        server->HandleCollisionSpawner(entity, PlayerBehavior::LandingPoints(victim.Object().Position()));
    server->HandleDisablePlayer(entity, eaten);
    return true;
}

void MeetAvatar(PlayerBehavior& self, PlayerBehavior& other, SceneObject& touched) {
    NetEntity& entity = self.Entity();
    const PlayerInfo& mine = self.State().PlayerInfo;
    const PlayerInfo& theirs = other.State().PlayerInfo;
    const bool isHost = entity.IsOwner();
    if (entity.HasControl() && self.pickedUpvfx)
        self.pickedUpvfx.Instantiate(touched.Position(), touched.Rotation());

    if (!mine.IsShark && !theirs.IsShark && theirs.BoatLevel < mine.BoatLevel) {
        // The bigger boat sinks the smaller one and gains nothing for it; boats of one level pass through each other.
        if (isHost) {
            KnockOut(self, other, false, true);
            CopyIntoRow(self);
        }
        ForgetBotTarget(self, touched, &other.Object());
        if (entity.HasControl()) {
            Vibrations::WarningVibration();
            ShakeCameraHeavily();
        }
    } else if (mine.IsShark && !theirs.IsShark) {
        const int value = ValueOfBoat(self.growingData, theirs.BoatLevel);
        if (isHost) {
            RaiseActionPoints(self, EventTargets::OnlyController, 0, boatEatenActionPoints);
            ForgetBotTarget(self, touched, &other.Object());
            AddScore(self, value);
            AddSharkScore(value);
            CopyIntoRow(self);
            KnockOut(self, other, true, false);
        }
        if (entity.HasControl()) {
            Vibrations::WarningVibration();
            ShakeCameraHeavily();
            if (self.playerCanvas)
                self.playerCanvas->StartScoreUp(scorePopUpSeconds, value);
            ++self.boatsCollectedByShark;
        }
    }
    if (mine.IsShark)
        Bite(self, false);
}

void CatchBonusBoat(PlayerBehavior& catcher, BonusBoatBehavior& bonus) {
    NetEntity& entity = catcher.Entity();
    const int points = bonus.Score();
    Handle<SceneObject> infoDisplay = bonus.InfoDisplay();
    if (entity.IsOwner()) {
        // Two contacts in one step, or a second boat close behind, find it paid already.
        if (!bonus.TakePayment())
            return;
        AddScore(catcher, points);
        if (catcher.State().PlayerInfo.IsShark)
            AddSharkScore(points);
        CopyIntoRow(catcher);
        if (bonus.Entity().IsAttached())
            bonus.Entity().Owner()->Destroy(bonus.Entity());
        Destroy(infoDisplay);
    }
    if (entity.HasControl()) {
        if (catcher.playerCanvas)
            catcher.playerCanvas->StartScoreUp(scorePopUpSeconds, points);
        if (!entity.IsOwner())
            Destroy(infoDisplay);
    }
}

} // namespace

int PlayerBehavior::ReducedForBots(int gain) const {
    if (Entity().IsControlled())
        return gain;
    const MatchConfig& match = gameConfig.gameData.Match;
    const Progress* progress = Service::GetProgress();
    const int wins = progress ? progress->FirstPlaceWins.Value() : 0;
    if (wins >= match.winBuffAmount)
        return gain;
    return match.botScoreNerf == 0 ? 0 : gain / match.botScoreNerf;
}

std::string PlayerBehavior::LandingPoints(Vec3 position) {
    RandomSource& random = GameRandom();
    std::string text;
    for (int point = 0; point < 3; ++point) {
        const float dx = random.Float(-landingSpread, landingSpread);
        const float dz = random.Float(-landingSpread, landingSpread);
        text += fmt::format("({:.1f}, {:.1f}, {:.1f}),", position.x + dx, 0.0f, position.z + dz);
    }
    return text;
}

void PlayerBehavior::PickedUp(Collider& other) {
    const PlayerState& state = State();
    SceneObject& touched = other.Object();
    // Another boat's gun sensor is no part of that boat's body.
    if (!state.CanMove || touched.Find<Radar>())
        return;
    PlayerBehavior* avatar = GameLogic::FindPlayer(&touched);
    if (!avatar && touched.Parent())
        avatar = touched.Parent()->Find<PlayerBehavior>();
    BonusBoatBehavior* bonus = touched.Find<BonusBoatBehavior>();
    if (state.PlayerInfo.IsShark && mouthOpenSFX)
        mouthOpenSFX->PlaySound();

    if (touched.tag == "PickUp")
        EatPickup(*this, touched);
    // A knocked-out avatar, on either side, is out of play until it respawns, though its triggers may linger a step.
    if (avatar && avatar->Entity().IsAttached() && avatar->Entity().NetId() != Entity().NetId() &&
        !avatar->State().PlayerInfo.IsDisabled && !state.PlayerInfo.IsDisabled)
        MeetAvatar(*this, *avatar, touched);
    if (bonus)
        CatchBonusBoat(*this, *bonus);
}

void PlayerBehavior::OnSharkBodyEnter(Collider& other) {
    const PlayerState& state = State();
    Projectile* projectile = other.Object().Find<Projectile>();
    if (!state.CanMove || !projectile)
        return;
    PlayerBehavior* shooter = GameLogic::FindPlayer(projectile->owner.Get());
    // Only the living Mordax is hit, and never by its own gun: a sunk shark's body lingers a second, and Mordax
    // fires at the opening shark too.
    if (!projectile->CountsOn(*this))
        return;

    SceneObject& bullet = projectile->Object();
    if (projectile->onHitVFX)
        projectile->onHitVFX.Instantiate(bullet.Position());
    if (!shooter || !shooter->Entity().IsAttached())
        return;

    if (!shooter->State().PlayerInfo.IsDisabled) {
        NetEntity& shooterEntity = shooter->Entity();
        if (shooterEntity.HasControl())
            Vibrations::LightVibration();
        GameState* game = GameLogic::MatchState();
        if (Entity().IsOwner() && game) {
            RaiseActionPoints(*shooter, EventTargets::Everyone, hitActionPoints, 0);
            SharkInfo& shark = game->SharkData;
            const int damage = projectile->damage;
            shark.CurrentHealth = shark.CurrentHealth - damage;
            const bool isKill = shark.CurrentHealth < 1;
            const int killValue = ValueOfKill(growingData, shark.SharkLevel);
            AddScore(*shooter, isKill ? killValue : damage);
            CopyIntoRow(*shooter);
            if (shooterEntity.HasControl() && shooter->playerCanvas) {
                if (isKill)
                    shooter->playerCanvas->StarKillShot(killShotPopUpSeconds, killValue);
                else
                    shooter->playerCanvas->StartScoreUp(scorePopUpSeconds, damage);
            }
            if (isKill) {
                KillShot(*shooter);
                if (!State().PlayerInfo.IsShark)
                    return; // The bullet flies on and expires.
            }
        }
    }
    Destroy(bullet);
}

void PlayerBehavior::OnEvent(UpdateActionPoints& event) {
    if (!Entity().HasControl() || !playerCanvas || !playerCanvas->action)
        return;
    playerCanvas->action->AddSharkActionPoints(event.SharkActionPoints);
    playerCanvas->action->AddBoatActionPoints(event.BoatActionPoints);
}

Routine PlayerBehavior::EnablePickUp(Handle<SceneObject> pickup) {
    co_await Seconds(2);
    if (!pickup)
        co_return;
    if (auto* renderer = pickup->FindInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetEnabled(true);
}
