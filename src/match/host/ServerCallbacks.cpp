/*
 * Sets a match up on the host in one call, from the match-data entity to eight filled seats, and
 * starts the routines for the timed spawns. Init must run before InitializeMatch, since the bots
 * take their difficulty from it. The match data is created before seating because each seat writes
 * its id, name, colour and score there. The host sits first, then the guests, and bots fill what
 * is left. playerCount links these steps: it picks the spawn point, colour and score slot of
 * whoever is seated next.
 */
#include "match/host/ServerCallbacks.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/launcher/Match.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "match/PlayerObject.h"
#include "match/SceneReferences.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/RadialSpawning.h"
#include "meta/progress/SkinTypes.h"
#include "meta/services/Analytics.h"
#include "netschema/ConnectionTokens.h"
#include "netschema/NetTemplateIds.h"
#include "platform/base/Describe.h"
#include "platform/math/Random.h"
#include "platform/replication/Session.h"
#include "platform/scene/Scenes.h"

#include <algorithm>

namespace {

SceneReferences& SceneRefs() {
    // Throwing here lets the callers use the reference without a null check of their own.
    if (!GameLogic::sceneRefs)
        throw std::logic_error("the match's scene gave no references");
    return *GameLogic::sceneRefs;
}

// Any name of the enumeration, owned by the player or not.
template <class Skin>
std::string AnySkin() {
    const std::vector<Skin> skins = EnumValues<Skin>();
    return EnumName(GameRandom().Pick(skins));
}

} // namespace

Session& ServerCallbacks::Net() const {
    return session ? *session : Session::Main();
}

void ServerCallbacks::OnWake() {
    if (Matchmaking* matchmaking = Service::GetMatchmaking())
        matchmaking->GuestDisconnected.Add(this, &ServerCallbacks::OnPlayerDisconnected);
    // SpawnPlayers looks this record up for the first seat and throws without it.
    PlayerObjectRegistry::CreateServerPlayer();
    spawnInfo = SpawnZoneInfo();
    spawnedPickups.clear();
}

void ServerCallbacks::Init(std::shared_ptr<const GameConfig> gameConfig, Match& launcher) {
    config = std::move(gameConfig);
    match = launcher;
    // The boundary belongs to firstFive: a count of 5 still selects it, and 6 is the first to give
    // NormalPlay.
    scenario = launcher.firstFive > 5 ? SharkScenario::NormalPlay : SharkScenario::firstFive;
    if (!config)
        throw std::logic_error("the match driver has no tuning");
    // Worked out once from the stored experience, so that SetupPlayer can hand the same ratio and
    // displacement to each bot's radar.
    botDif = config->gameData.Match.botDifficulty.GetDifficultySettings(Prefs::GetInt("Experience"));
}

void ServerCallbacks::InitializeMatch(GameMode mode) {
    SceneRefs(); // A scene without the match's objects stops here, before any guest is told of a launch.
    Matchmaking_ServerLaunchedGame::Create(Net()).Send();
    GameLogic::pickUpsInScene->clear();
    // Without a launcher the list stays empty, and the bots then get empty nicknames.
    nameList = match ? match->GetBotNamesLocal() : std::vector<std::string>();
    usedNames.clear();
    // Must precede SpawnPlayers, which uses both GameLogic::gameData and the match state without
    // creating them.
    SpawnGameDataEventListener();
    Start(SpawnBonusBoatHelper());
    SpawnPlayers(mode);
    // The other modes get no opening shark; SpawnPlayers marks an avatar sharkOnly for them
    // instead.
    if (mode == GameMode::Classic || mode == GameMode::PrivateClassic)
        Start(SpawnShark());
    if (GameLogic::gameData)
        GameLogic::gameData->match = match;
    container = SceneRefs().templateContainer;
    Start(SpawnPickUp());
}

void ServerCallbacks::SpawnGameDataEventListener() {
    NetEntity& entity = Net().Instantiate(NetTemplateIds::GameData);
    auto* listener = entity.Object().Find<GameDataEventListener>();
    if (!listener)
        throw std::logic_error("the match-data template carries no GameDataEventListener");
    // The listener registers itself when it attaches, which has happened by now.
    GameLogic::gameData = *listener;
    listener->GameInitialized.Add(this, &ServerCallbacks::OnMatchDataInitialized);
    listener->GameFinished.Add(this, &ServerCallbacks::OnMatchDataFinished);
}

void ServerCallbacks::OnMatchDataInitialized() {
    GameInitialized.Invoke();
}

void ServerCallbacks::SpawnGeometry() {
    GameState* state = GameLogic::MatchState();
    if (!state)
        throw std::logic_error("the match state is missing at the level choice");
    // Peers build the level when the rotation changes, and it starts at 0: a drawn 0 goes out as the same turn, 360.
    const int rotation = GameRandom().Int(0, 360);
    state->LevelRotation = static_cast<float>(rotation == 0 ? 360 : rotation);
    const int levels = static_cast<int>(GameLogic::gameData->geometryList.size());
    state->ChosenLevel = GameRandom().Int(0, levels);
}

void ServerCallbacks::SpawnPlayers(GameMode mode) {
    RadialSpawning* center = SceneRefs().GameStartCenter();
    if (!center)
        throw std::logic_error("the match's scene has no seats");
    const std::array<Vec3, 8> points = center->RadialSpawnLocations(mode);

    const std::shared_ptr<PlayerObject> host = PlayerObjectRegistry::ServerPlayer();
    if (!host)
        throw std::logic_error("the host has no player record");
    // playerCount is still 0 in a fresh driver, so the host gets seat 0 and the first spawn point.
    SetupPlayer(*host, points.at(playerCount), true, false);
    sharkPointer = SceneRefs().offScreenPointer;
    SpawnGeometry();

    const std::vector<Connection*> guests = Net().Clients();
    for (Connection* guest : guests) {
        // The host already holds one seat, so the eighth guest would find playerCount at 8, past
        // the last spawn point.
        if (playerCount >= seats)
            break; // The room admits seven guests; a late eighth has no seat.
        PlayerObjectRegistry::CreateClientPlayer(*guest);
        SetupPlayer(*PlayerObjectRegistry::GetPlayer(guest), points.at(playerCount), false, false);
    }
    // With a host and two guests playerCount is 3, so five bots take seats 3 to 7.
    while (playerCount < seats) {
        // A bot's record lasts for one pass only and is not entered in the registry; its avatar is
        // found again below through the session's entities.
        PlayerObject bot;
        SetupPlayer(bot, points.at(playerCount), true, true);
    }

    std::vector<PlayerBehavior*> avatars;
    for (NetEntity* entity : Net().Entities())
        if (PlayerBehavior* avatar = GameLogic::FindPlayer(entity))
            avatars.push_back(avatar);
    Analytics::Match::Start(Scenes::ActiveName(), EnumName(mode), static_cast<int>(avatars.size()));

    if (mode == GameMode::Classic || mode == GameMode::PrivateClassic)
        return;
    Log::Message("Selecting bot to ");
    const int skipped = GameRandom().Int(0, 6);
    Log::Message(std::to_string(skipped));
    if (mode == GameMode::BoatOnly) {
        int passed = 0;
        for (PlayerBehavior* avatar : avatars) {
            if (avatar->Entity().IsControlled())
                continue;
            // The comparison uses the count before this avatar: with skipped at 2, two
            // uncontrolled avatars are passed over and the third is marked.
            if (passed++ == skipped) {
                avatar->sharkOnly = true;
                break;
            }
        }
    } else if (mode == GameMode::SharkOnly) {
        // Stops at the first controlled avatar in the session's entity order, so no more than one
        // is marked.
        for (PlayerBehavior* avatar : avatars) {
            Log::Message("<color=green> In Shark Mode</color>");
            if (avatar->Entity().IsControlled()) {
                Log::Message("<color=green> And controlled</color>");
                avatar->sharkOnly = true;
                break;
            }
        }
    }
}

void ServerCallbacks::SetupPlayer(PlayerObject& playerObj, Vec3 startPos, bool isServer, bool isBot) {
    // Fixed at entry, because the counter moves on at the end.
    const int seat = playerCount;
    PlayerLoadoutToken token;
    // Bots also come in with isServer set, so isBot has to be tested as well to single out the
    // host's own player.
    if (isServer && !isBot) {
        Log::Message("is server player");
        if (Matchmaking* matchmaking = Service::GetMatchmaking())
            token = matchmaking->MyPlayerLoadoutToken();
    } else if (isBot) {
        token.sharkSkin = AnySkin<SharkSkinType>();
        token.boatSkin = AnySkin<BoatSkinType>();
    } else if (playerObj.connection) {
        // A guest that sent no loadout plays with no name in the default skins.
        if (const auto* sent = dynamic_cast<const PlayerLoadoutToken*>(playerObj.connection->ConnectToken()))
            token = *sent;
    }

    // Spawning comes first because the lookup below needs the character that it leaves in the
    // record.
    playerObj.Spawn(Net(), startPos, isBot, token);
    PlayerBehavior* avatar = GameLogic::FindPlayer(playerObj.character.Get());
    if (!avatar)
        throw std::logic_error("the player template carries no PlayerBehavior");
    avatar->startPos = startPos;
    avatar->match = match;

    const Color colour = avatar->colors.PlayerColors().at(static_cast<size_t>(seat));
    const std::string seatName = "Player_" + std::to_string(seat + 1);
    GameDataEventListener& data = *GameLogic::gameData;
    // Ids counts seats from 1 while PlayerScores is indexed from 0: seat 2 is stored as 3, named
    // Player_3 and scored in slot 2.
    data.Ids[playerObj.character->NetId()] = seat + 1;
    PlayerInfo& slot = GameLogic::MatchState()->PlayerScores.at(static_cast<size_t>(seat));
    slot.PlayerColor = colour;
    slot.PlayerName = seatName;

    PlayerState& state = avatar->State();
    state.PlayerInfo.PlayerColor = colour;
    // The avatar is held still, and nothing in the set-up releases it.
    state.CanMove = false;
    state.PlayerInfo.PlayerName = seatName;
    avatar->isBot = false;
    Log::Message(token.pName);
    state.PlayerInfo.PlayerNickname = token.pName;

    // A bot's loadout token carries skins but no name, so the nickname copied from it above is
    // replaced here, in the score slot and the avatar's state alike.
    if (isBot) {
        const std::string nickname = GetUniqueNameFromList();
        slot.PlayerNickname = nickname;
        state.PlayerInfo.PlayerNickname = nickname;
        if (avatar->radar)
            avatar->radar->SetBotDifficulty(botDif.ratio, botDif.displacement);
        avatar->isBot = true;
    }

    // This dresses the host's copy only; each guest dresses its own copies from the loadout
    // attached to the entity.
    if (match)
        GameLogic::InitializePlayerBehavior(match->SkinModelsOf(&token), *avatar);
    slot.PlayerScore = 0;
    // The seat counts as filled only now; the loops in SpawnPlayers rely on this step to end.
    ++playerCount;
}

std::string ServerCallbacks::GetUniqueNameFromList() {
    if (nameList.empty())
        return {};
    // The shipped list holds more names than there are bots; a shorter one lets names repeat rather than hang.
    std::vector<std::string> unused;
    // Compares by text, so a name listed twice drops out entirely once it has been given.
    for (const std::string& name : nameList)
        if (std::ranges::find(usedNames, name) == usedNames.end())
            unused.push_back(name);
    // With two names and three bots, the third bot finds none unused and draws from the full list
    // again.
    const std::string name = unused.empty() ? GameRandom().Pick(nameList) : GameRandom().Pick(unused);
    usedNames.push_back(name);
    return name;
}
