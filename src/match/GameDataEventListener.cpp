/*
 * Turns changes of the replicated match state into what this device shows: scores move the crown
 * and the standings, health drives Mordax's bar and the red veil, a new Mordax alerts the other
 * avatars, and a new level rotation builds the level. Attached registers a callback for each
 * watched property, those of the clock included. The handlers get no value passed in; they read
 * the present ones from State(). They look up avatars and HUD afresh on each call, and a missing
 * HUD or widget is skipped.
 */
#include "match/GameDataEventListener.h"

#include "core/io/Log.h"
#include "flow/launcher/Match.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/SceneReferences.h"
#include "meta/progress/Progress.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/Session.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/MoodChanger.h"
#include "ui/match/hud/LeaderBoardView.h"
#include "ui/match/hud/MatchHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The red veil shows once Mordax's bar is this low, and thickens to full at an empty bar.
constexpr float bloodFromBar = 0.3f;

} // namespace

// Entities that are not registered in GameLogic::currentPlayers are left out, and without a
// session the list is empty. The pointers are meant for use at once, not for keeping.
std::vector<PlayerBehavior*> GameDataEventListener::Avatars() const {
    std::vector<PlayerBehavior*> avatars;
    if (Session* session = Entity().Owner())
        for (NetEntity* entity : session->Entities())
            if (PlayerBehavior* avatar = GameLogic::FindPlayer(entity))
                avatars.push_back(avatar);
    return avatars;
}

MatchHud* GameDataEventListener::Hud() {
    const SceneReferences* refs = GameLogic::sceneRefs.Get();
    return refs ? refs->MatchCanvas() : nullptr;
}

// The result points into the state's own slots, so it must not outlive them. The comparison is
// exact, on PlayerName and not on the nickname.
const PlayerInfo* GameDataEventListener::SlotNamed(const IGameState& state, const std::string& name) {
    for (const PlayerInfo& slot : state.PlayerScores)
        if (slot.PlayerName.Get() == name)
            return &slot;
    return nullptr;
}

SceneObject* GameDataEventListener::BannerObject(MatchHud& hud, UiEvents banner) {
    // A lookup with find, since operator[] would add an empty entry for a banner that the HUD does
    // not list.
    const auto found = hud.animationHolders.find(banner);
    return found == hud.animationHolders.end() ? nullptr : found->second.Get();
}

// A banner without an object or an animator is passed over silently, so callers need no test of
// their own.
void GameDataEventListener::SetBannerTrigger(MatchHud& hud, UiEvents banner, std::string_view trigger) {
    if (SceneObject* object = BannerObject(hud, banner))
        if (auto* animator = object->Find<Animator>())
            animator->SetTrigger(trigger);
}

void GameDataEventListener::Attached() {
    // A device holds one match state at a time. Where several peers share a process, as in a test's room, the
    // host's, which attaches first, stays the registered one.
    if (!GameLogic::gameData)
        GameLogic::gameData = *this;

    IGameState& state = State();
    // Wraps a handler without parameters as a property callback and drops the change record.
    const auto on = [this](void (GameDataEventListener::*handler)()) {
        return Handler<const PropertyChange&>(this, [this, handler](const PropertyChange&) { (this->*handler)(); });
    };
    state.AddCallback("PlayerScores[]", on(&GameDataEventListener::ScoresUpdated));
    state.AddCallback("SharkData.SharkScore", {this, [this](const PropertyChange&) { SharkScoreAction.Invoke(); }});
    // The level is read when the callback runs, so listeners get the state's present level.
    state.AddCallback("SharkData.SharkLevel",
                      {this, [this](const PropertyChange&) { SharkLevelAction.Invoke(State().SharkData.SharkLevel); }});
    state.AddCallback("SharkData.CurrentHealth", on(&GameDataEventListener::HealthUpdate));
    state.AddCallback("SharkData.PlayerName", on(&GameDataEventListener::NewShark));
    state.AddCallback("GameTime", on(&GameDataEventListener::TimeUpdate));
    state.AddCallback("GameStartCountDown", on(&GameDataEventListener::StartTimeUpdate));
    // The host writes a drawn turn of 0 as 360, so that this change comes on every device.
    state.AddCallback("LevelRotation", on(&GameDataEventListener::InstantiateLevel));

    // OrderPlayers only adds names or updates scores, so rows of an earlier match would stay on
    // the boards without this clearing.
    leaderboardSet = false;
    leaderboard.clear();
    Ids.clear();
    if (!Progress::PurchasedNoAds())
        GameLogic::showInterstitialAd = true;
    // May find nothing yet; on the owner, GetMatch waits until this handle is filled.
    match = Scenes::Find<Match>();
    // The host's set-up hands the launcher over itself.
    if (!match)
        Log::Warning("Match object not found", this);
}

void GameDataEventListener::OnStart() {
    if (MatchHud* hud = Hud(); hud && hud->startTimerText)
        hud->startTimerText->text.clear();
}

void GameDataEventListener::ScoresUpdated() {
    IGameState& state = State();
    // Must come before the early returns below: besides sorting, this call refreshes the
    // leaderboard member from the slots.
    const std::vector<std::pair<std::string, int>> order = OrderPlayers(state);
    if (MatchHud* hud = Hud(); hud && hud->leaderboardPanel)
        hud->leaderboardPanel->ShowStandings(state);
    if (order.empty())
        return;

    // The first row leads. On equal scores that is the player entered first, so a tie does not
    // take the crown from a lower seat.
    const PlayerInfo* leader = SlotNamed(state, order.front().first);
    if (!leader)
        return;
    const std::string& leaderName = leader->PlayerName.Get();
    // Nobody is crowned for a score of 0, and an avatar at 0 keeps whatever it wore.
    for (PlayerBehavior* avatar : Avatars()) {
        const PlayerInfo& info = avatar->State().PlayerInfo;
        if (info.PlayerScore == 0)
            continue;
        if (info.PlayerName.Get() != leaderName) {
            if (avatar->crown)
                avatar->crown->SetActive(false);
            continue;
        }
        // A disabled leader stays the leader but shows no crown until a later score update finds
        // the avatar enabled again.
        if (avatar->crown)
            avatar->crown->SetActive(!info.IsDisabled);
        // The sound marks a change of leader, not each score. If A leads, B overtakes and A comes
        // back, it plays three times; further points for A in between play nothing. The name is
        // stored only once the leader's avatar has been reached, so a leader whose avatar is
        // missing here is still announced by a later update.
        if (oldCrowned != leaderName) {
            if (avatar->crownSFX)
                avatar->crownSFX->Play();
            oldCrowned = info.PlayerName.Get();
        }
    }
}

void GameDataEventListener::HealthUpdate() {
    const SharkInfo& shark = State().SharkData;
    const int level = shark.SharkLevel;
    const auto& rows = growingData.SharkGrowth();
    // The level arrives over the network and indexes the growth rows, so one outside the table
    // leaves bar and veil as they were.
    if (level < 0 || level >= static_cast<int>(rows.size()))
        return;
    const int fullHealth = rows[static_cast<size_t>(level)].Health();
    for (PlayerBehavior* avatar : Avatars()) {
        if (!avatar->State().PlayerInfo.IsShark)
            continue;
        Log::Message(fmt::format("CurrentHealth: {}, BaseHealth: {}", shark.CurrentHealth.Get(), fullHealth));
        Log::Message(fmt::format("SharkLevel: {}", level));
        // Both sides become float before the division; as whole numbers, 60 of 400 would give 0
        // instead of 0.15. A full health of 0 gives an empty bar.
        const float bar =
            fullHealth == 0 ? 0 : static_cast<float>(shark.CurrentHealth) / static_cast<float>(fullHealth);
        if (avatar->healthBar)
            avatar->healthBar->SetValue(bar); // The bar stands full for a health above the level's.
        // The veil is only for the device that controls Mordax. With the threshold at 0.3, a bar
        // of 0.3 gives alpha 0, 0.15 gives 0.5 and 0 gives 1. The clamp holds it at 1 should
        // health fall below 0, and any bar above 0.3 clears the veil.
        if (avatar->Entity().HasControl())
            if (MatchHud* hud = Hud(); hud && hud->blood)
                hud->blood->alpha = bar <= bloodFromBar ? std::clamp(1 - bar / bloodFromBar, 0.0f, 1.0f) : 0.0f;
        Log::Message(fmt::format("SHARK HEALTH = {}", shark.CurrentHealth.Get()));
    }
}

void GameDataEventListener::NewShark() {
    const SharkInfo& shark = State().SharkData;
    // The colour comes from the score slot, as the alert needs more than the name and nickname
    // taken from the shark record. Without a matching slot nobody is alerted.
    const PlayerInfo* slot = SlotNamed(State(), shark.PlayerName);
    if (!slot)
        return;
    const Color color = slot->PlayerColor;
    for (PlayerBehavior* avatar : Avatars())
        if (!avatar->State().PlayerInfo.IsShark)
            avatar->NewMordaxAlert(shark.PlayerNickname, color);
}

void GameDataEventListener::InstantiateLevel() {
    // Cleared before the level is built: a pickup under an id that is already taken is not listed,
    // so old entries would keep new pickups out.
    GameLogic::pickUpsInScene->clear();
    const IGameState& state = State();
    if (geometryList.empty()) {
        Log::Warning("The match data lists no levels, so none is built", this);
    } else {
        // The host's choice arrives over the network; one that this device cannot build is skipped.
        const int chosen = state.ChosenLevel;
        const bool listed = chosen >= 0 && chosen < static_cast<int>(geometryList.size());
        const std::string path = listed ? geometryList[static_cast<size_t>(chosen)] : std::string();
        // An index outside the list never reaches the lookup, and a missing lookup function gives
        // an empty template, which ends in the second warning below.
        const Template level = listed && levelTemplates ? levelTemplates(path) : Template();
        if (!listed)
            Log::Warning(
                fmt::format("Level {} is not among the {} that the match data lists", chosen, geometryList.size()),
                this);
        else if (!level)
            Log::Warning(fmt::format("No template for the level \"{}\"", path), this);
        else
            level.Instantiate(Vec3{0, level.Prototype().Position().y, 0}, Quat::Euler(0, state.LevelRotation, 0));
    }
    if (SceneObject* lighting = Scenes::FindByTag("LightingMoodChanger"))
        if (auto* mood = lighting->Find<MoodChanger>())
            mood->ChangeToBoatMood();
    // Raised even when no level could be built, so listeners cannot take it as proof that one
    // stands.
    GameInitialized.Invoke();
}
