/*
 * Runs the time of a match, from the countdown to the call that ends it, and shows it on the HUD.
 * On the owner, StartMatch starts two routines: GetMatch sets the match length, while
 * GameStartTimer counts down and then starts the clock and the score sampling. They write
 * GameStartCountDown and GameTime, and each device, the owner too, answers those changes in
 * StartTimeUpdate and TimeUpdate, which write no match state. GameStart reads GameTime as soon as
 * the countdown is over, so the match length must be in place by then.
 */
#include "core/io/Log.h"
#include "flow/config/GameMode.h"
#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "meta/services/Analytics.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/MoodChanger.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int boostLevel = 2; // The level that the start boost gives a boat or the Mordax record.

// Shows the boat mood, once the level's mood changer has registered; the countdown does not wait for it.
void ShowBoatMood() {
    if (SceneReferences* refs = GameLogic::sceneRefs.Get(); refs && refs->MoodLight)
        refs->MoodLight->ChangeToBoatMood();
}

// The mode that the player chose in the lobby; the start banner follows it.
GameMode SelectedMode(const Match* match) {
    // The lobby's choice goes first, then the launcher's mode, and Classic when neither is there.
    if (const Matchmaking* matchmaking = Service::GetMatchmaking())
        return matchmaking->SelectedGameMode();
    return match ? match->mode : GameMode::Classic;
}

} // namespace

void GameDataEventListener::StartMatch() {
    if (Entity().IsOwner()) {
        Start(GetMatch());
        IGameState& state = State();
        // Set before GameStartTimer is started, whose loop would end at once on a countdown of 0.
        state.GameStartCountDown = startCountdown;
        state.SharkData.IsSharkAvailable = true; // The first player may now become Mordax.
        const auto& rows = growingData.SharkGrowth();
        const int level = state.SharkData.SharkLevel;
        if (level >= 0 && level < static_cast<int>(rows.size()))
            state.SharkData.CurrentHealth = rows[static_cast<size_t>(level)].Health();
        Start(GameStartTimer());
    }
    // It stays until the countdown fades it.
    if (MatchHud* hud = Hud())
        hud->StartAnimation(UiEvents::FingerDrag, 0);
}

Routine GameDataEventListener::GetMatch() {
    // Waits at least one frame even when the launcher is already known, and goes on waiting until
    // it is handed over.
    do
        co_await NextFrame();
    while (!match);
    if (!match->gameConfig)
        throw std::logic_error("the launcher has no tuning for the match clock");
    const float matchTime = match->gameConfig->gameData.Match.matchTime;
    State().GameTime = matchTime;
    // Drops the fraction: 90.5 is kept as 90, while GameTime holds the full value.
    originalTime = static_cast<int>(matchTime);
}

// Real seconds, so that the countdown takes as long whatever the game's time scale.
Routine GameDataEventListener::GameStartTimer() {
    ShowBoatMood();
    IGameState& state = State();
    // From 4 this takes four waits and writes 3, 2, 1 and 0.
    while (state.GameStartCountDown > 0) {
        co_await RealSeconds(1);
        state.GameStartCountDown = state.GameStartCountDown - 1;
    }
    timeMatchStart = DateTime::UtcNow();
    // Reaches a mood changer that registered during the countdown.
    ShowBoatMood();
    if (MatchHud* hud = Hud())
        hud->StartGameBanner(SelectedMode(match.Get()));
    Start(GameStart());
    Start(GatherAllPlayersScoreOverTime());
}

// Game seconds: the clock follows the time scale.
Routine GameDataEventListener::GameStart() {
    for (PlayerBehavior* avatar : Avatars()) {
        avatar->State().CanMove = true;
        // An avatar that nobody controls at this moment is played by a bot from here on.
        if (!avatar->Entity().IsControlled())
            avatar->StartBot();
    }
    IGameState& state = State();
    // Each step is one whole second, so the test is for above 0 and not for equality: a length of
    // 90.5 ends at -0.5.
    while (state.GameTime > 0) {
        co_await Seconds(1);
        state.GameTime = state.GameTime - 1;
    }
    EndMatch();
}

// Samples fall 11, 21, 31 real seconds after the countdown and so on, until the clock has run out;
// the list then goes to analytics once, from the owner.
Routine GameDataEventListener::GatherAllPlayersScoreOverTime() {
    co_await RealSeconds(1);
    std::vector<int> samples;
    const IGameState& state = State();
    while (std::nearbyint(state.GameTime.Get()) > 0) {
        co_await RealSeconds(scoreSampleSeconds);
        // The clock can run out during the wait; that sample is dropped, and the loop's own test
        // then ends it.
        if (state.GameTime <= 0)
            continue;
        int sum = 0;
        for (const PlayerInfo& slot : state.PlayerScores)
            if (!slot.PlayerName.Get().empty())
                sum += slot.PlayerScore;
        // Divides by all seats, empty ones included, and drops the fraction.
        samples.push_back(sum / IGameState::seats);
    }
    Analytics::Match::PlayerScores(samples);
}

void GameDataEventListener::TimeUpdate() {
    const float gameTime = State().GameTime;
    MatchHud* hud = Hud();
    if (!hud)
        return;
    // 75 seconds show as 1:15 and 60 as 1:00.
    if (hud->timerText)
        hud->timerText->text =
            fmt::format("{:d}:{:02d}", static_cast<int>(gameTime / 60), static_cast<int>(std::fmod(gameTime, 60.0f)));
    // The fraction is cut off, so 30.5 counts as 30. As the clock falls by a whole second each
    // time, each case is met once in a match.
    switch (static_cast<int>(gameTime)) {
    case 10:
        hud->StartAnimation(UiEvents::TenLeft, timeBannerSeconds);
        break;
    case 30:
        hud->StartAnimation(UiEvents::HalfMinuteLeft, timeBannerSeconds);
        break;
    case 60:
        hud->StartAnimation(UiEvents::MinuteLeft, timeBannerSeconds);
        break;
    default:
        break;
    }
    if (gameTime >= 6)
        return;
    // The banner starts once, at the first value below 6; later seconds only change the number in
    // its first child.
    if (!lastFive) {
        hud->StartAnimation(UiEvents::FinalTimer, finalTimerSeconds);
        lastFive = true;
    }
    if (SceneObject* banner = BannerObject(*hud, UiEvents::FinalTimer); banner && banner->ChildCount() > 0)
        if (auto* text = banner->Child(0).Find<TextWidget>())
            text->text = fmt::format("{}", gameTime);
}

void GameDataEventListener::StartTimeUpdate() {
    const float countdown = State().GameStartCountDown;
    MatchHud* hud = Hud();
    if (!hud)
        return;
    if (hud->startTimerText)
        hud->startTimerText->text = fmt::format("{}", countdown);
    // An exact test works because the countdown starts at a whole number. From 3.5 it would go
    // from 0.5 to -0.5 and skip this branch, leaving the number, the letterbox and the finger hint
    // as they are.
    if (countdown == 0) {
        if (SceneObject* banner = BannerObject(*hud, UiEvents::StartTimer))
            banner->SetActive(false);
        SetBannerTrigger(*hud, UiEvents::Letterbox, "LetterboxSlide");
        SetBannerTrigger(*hud, UiEvents::FingerDrag, "FingerDragFade");
        return;
    }
    // Shown afresh for each number, so that each pops in with its own beep.
    if (SceneObject* banner = BannerObject(*hud, UiEvents::StartTimer))
        banner->SetActive(false);
    hud->StartAnimation(UiEvents::StartTimer, 0);
}

void GameDataEventListener::Boost(GameMode mode) {
    if (Entity().IsOwner()) {
        switch (mode) {
        case GameMode::Classic:
        case GameMode::BoatOnly:
            // Raises only the boat of this device's own avatar.
            if (PlayerBehavior* avatar = GameLogic::FindPlayer(myPlayer.Get()))
                avatar->State().PlayerInfo.BoatLevel = boostLevel;
            break;
        case GameMode::SharkOnly: {
            IGameState& state = State();
            // The level goes first, because HealthUpdate measures the health against the full
            // health of the level it finds.
            state.SharkData.SharkLevel = boostLevel;
            const auto& rows = growingData.SharkGrowth();
            if (boostLevel < static_cast<int>(rows.size()))
                state.SharkData.CurrentHealth = rows[boostLevel].Health();
            break;
        }
        case GameMode::PrivateClassic:
        case GameMode::Rampage:
            break;
        }
    }
    // Shown on each device that makes the call, also for the modes without a boost.
    if (MatchHud* hud = Hud())
        hud->StartAnimation(UiEvents::FingerDrag, 0);
}
