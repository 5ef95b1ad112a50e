/*
 * Turns score changes into levels, and levels into size, speed, health and HUD. The score handlers
 * do no more than raise a stored level by one step and refresh the player's own row; the level
 * handlers read that level back and apply its table row. Both level handlers first change the
 * avatar itself, then go past a HasControl check to the banner, arrow and slider of the device
 * that steers it. They also log how long each level lasted, in lists that the GameEndEvent handler
 * completes and reports.
 */
#include "match/PlayerBehavior.h"

#include "core/io/Log.h"
#include "flow/config/GameMode.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "match/MatchTiming.h"
#include "match/SceneReferences.h"
#include "match/host/ServerCallbacks.h"
#include "match/visuals/BoatLineRenderer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Scalar.h"
#include "platform/render/Trail.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/FollowCam.h"
#include "ui/match/hud/ActionSliderPanel.h"
#include "ui/match/hud/MatchHud.h"

#include <cmath>
#include <string>

namespace {

constexpr float sizeUpBannerSeconds = 1.33f;

// Without matchmaking the answer is false, so level texts then follow the ordinary boat rules.
bool IsSharkOnlyMatch() {
    const Matchmaking* matchmaking = Service::GetMatchmaking();
    return matchmaking && matchmaking->SelectedGameMode() == GameMode::SharkOnly;
}

} // namespace

void PlayerBehavior::OnScoreUpdated() {
    PlayerState& state = State();
    if (!state.CanMove)
        return;
    PlayerInfo& info = state.PlayerInfo;
    // One level at most for each score change: a big jump catches up over the changes that follow.
    if (Entity().IsOwner()) {
        const int level = info.BoatLevel;
        const auto& rows = growingData.BoatGrowth();
        // The score must exceed the current row's, not just equal it. With row scores 100, 300 and
        // 700, a score of 350 lifts level 0 to 1 now and to 2 at the next change. The last row has
        // no successor, so the level stops there.
        if (level >= 0 && level + 1 < static_cast<int>(rows.size()) && rows[level].Score() < info.PlayerScore)
            info.BoatLevel = level + 1;
    }
    if (Entity().HasControl())
        FillOwnRow();
}

void PlayerBehavior::OnSharkScoreUpdated() {
    if (!State().CanMove)
        return;
    IGameState* game = GameLogic::MatchState();
    if (!game)
        return;
    // Score and level sit in the match's record, not in a player's, so TurnToShark can size a new
    // Mordax by the level already reached.
    SharkInfo& shark = game->SharkData;
    const int level = shark.SharkLevel;
    const auto& rows = growingData.SharkGrowth();
    if (level >= 0 && level + 1 < static_cast<int>(rows.size()) && rows[level].Score() < shark.SharkScore)
        shark.SharkLevel = level + 1;
}

void PlayerBehavior::OnSharkLevelUpdated(int level) {
    if (sizeUpSFX)
        sizeUpSFX->Play();
    PlayerInfo& info = State().PlayerInfo;
    IGameState* game = GameLogic::MatchState();
    const auto& rows = growingData.SharkGrowth();
    // Only the avatar that is Mordax goes on; the others have just played the sound. The empty
    // check must come before the row lookup, where size() - 1 would wrap around.
    if (!info.IsShark || !game || rows.empty())
        return;

    SharkInfo& sharkData = game->SharkData;
    const int current = sharkData.SharkLevel;
    const SharkGrowInfo& row = rows[std::min<size_t>(std::max(current, 0), rows.size() - 1)];
    const SharkConfig& config = gameConfig.gameData.Match.shark;
    const int base = config.baseHealth;
    const int increase = config.healthIncreasePerLevel;
    Qeld::Log::Message("BASE HEALTH: " + std::to_string(base));
    Qeld::Log::Message("INCREASE PER LEVEL: " + std::to_string(increase));
    Qeld::Log::Message("SHARK LEVEL MINUS 1: " + std::to_string(current - 1));
    Qeld::Log::Message("CURRENT HEALTH: " + std::to_string(sharkData.CurrentHealth.Get()));
    // Health keeps its share of the level's base health, so a wounded Mordax stays wounded, up to the row's health.
    const double before = config.HealthAt(current - 1);
    // With 100 health left, 200 at the previous level and 250 at this one, the result is 100 / 200
    // * 250 = 125. A previous value of zero gives no share to keep, so the row's full health is
    // used.
    double health = before == 0 ? row.Health() : sharkData.CurrentHealth / before * config.HealthAt(current);
    if (health > row.Health())
        health = row.Health();
    Qeld::Log::Message("NEW HEALTH:" + std::to_string(health));
    sharkData.CurrentHealth = FloorToInt(health);

    if (IsSharkOnlyMatch() && boatLevelText)
        boatLevelText->text = std::to_string(current + 1);
    // Setting both speeds drops whatever ExecuteCommand had added to currSpeed while swimming
    // straight.
    movControls.currSpeed = movControls.baseSpeed = config.baseSpeed + config.speedIncreasePerLevel * level;
    if (server)
        server->HandleSharkGrowth(Entity(), row.Size());

    const DateTime now = DateTime::UtcNow();
    timeAtMordaxLevelEnd = now;
    timePerLevelMordax.push_back(RoundedSeconds(timeAtMordaxLevelStart, now));
    // The next level's time starts at the same instant, so no moment is counted twice or lost.
    timeAtMordaxLevelStart = now;

    if (!Entity().HasControl())
        return;
    if (actionSlider)
        actionSlider->OffsetAndScale();
    if (playerCanvas)
        playerCanvas->StartAnimation(UiEvents::SizeUpShark, sizeUpBannerSeconds);
    if (arrowBase && sharkArrowBase)
        arrowBase->SetLocalScale(sharkArrowBase->WorldScale());
    if (arrow)
        arrow->SetLocalPosition(arrowSharkPos);
}

void PlayerBehavior::OnBoatLevelUpdated() {
    const PlayerInfo& info = State().PlayerInfo;
    const int level = info.BoatLevel;
    const bool isBoat = !info.IsShark;
    const auto& rows = growingData.BoatGrowth();
    if (transformvfx)
        transformvfx.Instantiate(Object().Position(), Object().Rotation());
    if (rows.empty())
        return;
    // A level outside the table takes the nearest row: with five rows, -1 reads row 0 and 7 reads
    // row 4.
    const float size = rows[std::min<size_t>(std::max(level, 0), rows.size() - 1)].Size();
    const float radarScale = radar ? radar->Object().LocalScale().x : 0;

    // The line and the radar grow from their present values, so each call adds to the last: two
    // calls widen the line by 1.21.
    if (boatLine)
        boatLine->SetLineWidth(boatLine->lineWidth * 1.1f);
    if (isBoat) {
        const BoatConfig& boat = gameConfig.gameData.Match.boat;
        movControls.currSpeed = movControls.baseSpeed = boat.baseSpeed + boat.speedIncreasePerLevel * level;
    }
    // This must run before the ships are resized, as it needs their old scale. Growing from 1 to
    // 1.4 adds 0.4 * 0.25 = 0.1 to the display.
    if (infoDisplay && ships)
        infoDisplay->SetLocalScale(infoDisplay->LocalScale() + Vec3::one * ((size - ships->LocalScale().x) * 0.25f));
    if (ships)
        ships->SetLocalScale(size);
    if (fisherman)
        fisherman->SetLocalScale(size);
    if (radar)
        radar->Object().SetLocalScale(radarScale + 0.5f);
    if (boatFoamTrail)
        boatFoamTrail->widthMultiplier = std::nearbyint(size * 10);
    // Copies the ships' scale, so it has to follow their resizing.
    if (crown && ships)
        crown->SetLocalScale(ships->LocalScale());
    if (isBoat) {
        // The trigger goes to the boat in use until now; currentBoat is replaced further down.
        if (currentBoat)
            if (auto* animator = currentBoat->FindInChildren<Animator>())
                animator->SetTrigger("Grow");
        if (sizeUpSFX)
            sizeUpSFX->Play();
    }
    currentBoat = GameLogic::SetBoatEvolution(*this, gameConfig.gameData.Match);
    if (boatLevelText && (!IsSharkOnlyMatch() || isBot))
        boatLevelText->text = std::to_string(level + 1);

    if (!Entity().HasControl())
        return;
    if (isBoat) {
        if (playerCanvas)
            playerCanvas->StartAnimation(UiEvents::SizeUpBoat, sizeUpBannerSeconds);
        SceneReferences* refs = GameLogic::sceneRefs.Get();
        if (refs && refs->FollowCam())
            refs->FollowCam()->AddToOffset(0, 0, -20);
        if (arrowBase && ships)
            arrowBase->SetLocalScale(ships->LocalScale());
        if (arrow)
            arrow->SetLocalPosition(arrowBoatPos);
    }
    if (actionSlider)
        actionSlider->OffsetAndScale();
    if (!isBoat) {
        // A boat level gained as Mordax took no boat time, but still gets its entry, which keeps
        // the list in step with the levels.
        timePerLevelBoat.push_back(0);
        return;
    }
    const DateTime now = DateTime::UtcNow();
    timeAtBoatLevelEnd = now;
    timePerLevelBoat.push_back(RoundedSeconds(timeAtBoatLevelStart, now));
    timeAtBoatLevelStart = now;
}
