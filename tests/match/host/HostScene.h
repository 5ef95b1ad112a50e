#pragma once

#include "flow/launcher/Match.h"
#include "match/GameDataEventListener.h"
#include "match/PlayerBehavior.h"
#include "match/Radar.h"
#include "match/SceneReferences.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "match/bonusboat/WaypointsNode.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "match/pickups/RadialSpawning.h"
#include "netschema/BonusBoatState.h"
#include "netschema/NetTemplateIds.h"
#include "netschema/PlayerState.h"
#include "netschema/SharkState.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/DataFile.h"
#include "platform/physics/Collider.h"
#include "platform/replication/TemplatePool.h"
#include "platform/scene/SceneObject.h"

// The least that a host's match needs of its scene and its network templates: bare avatars with a radar and a colour
// for every seat, the match state with a listener of the test's choice, the opening shark, the bonus boat, the seats,
// a loop of two waypoints and a container of swimmers.
namespace HostScene {

inline constexpr float hotPotatoRadius = 250, mordaxModeRadius = 300;

inline std::vector<Color> SeatColours() {
    std::vector<Color> colours;
    for (int seat = 0; seat < 8; ++seat)
        colours.push_back(Color{0.1f * static_cast<float>(seat), 0.5f, 1});
    return colours;
}

template <class Listener>
void AddNetTemplates() {
    NetTemplates::Add(NetTemplateIds::Player, Template("Player", [](SceneObject& avatar) {
                          avatar.Add<NetEntity>().stateType = &TypeFactory<PlayerState>::Instance();
                          auto& player = avatar.Add<PlayerBehavior>();
                          player.colors.playerColors = SeatColours();
                          SceneObject& radar = avatar.AddChild("radar");
                          radar.Add<SphereCollider>().isTrigger = true;
                          player.radar = radar.Add<Radar>();
                      }));
    NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                          data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                          auto& listener = data.Add<Listener>();
                          listener.geometryList = {"levels/Bay", "levels/Reef", "levels/Cape"};
                          listener.growingData.sharkGrowth = {{0, 20, 100, 0}, {500, 24, 150, 0}};
                          // Bare water: the seating does not look at the level.
                          listener.levelTemplates = [](std::string_view path) {
                              return Template(std::string(path), [](SceneObject&) {});
                          };
                      }));
    NetTemplates::Add(NetTemplateIds::SharkTarget, Template("SharkTarget", [](SceneObject& shark) {
                          shark.Add<NetEntity>().stateType = &TypeFactory<SharkState>::Instance();
                          shark.Add<SharkTargetBehavior>();
                      }));
    NetTemplates::Add(NetTemplateIds::BonusBoat, Template("BonusBoat", [](SceneObject& boat) {
                          boat.Add<NetEntity>().stateType = &TypeFactory<BonusBoatState>::Instance();
                          boat.Add<BonusBoatBehavior>();
                      }));
}

// A swimmer that may come in `window` of elapsed match time, at `weight`, into the rings by `rings`.
inline Template Swimmer(std::string name, int weight, Vec2 window = {0, 1000}, LocationWeight rings = {1, 1, 1}) {
    return {std::move(name), [weight, window, rings](SceneObject& swimmer) {
                swimmer.tag = "PickUp";
                auto& id = swimmer.Add<PickUpID>();
                id.score = 5;
                id.spawnWeight = weight;
                id.spawnWindow = window;
                id.locationWeights = rings;
            }};
}

// The match's objects in the scene, under one root that the launcher's scene would hold.
inline SceneReferences& AddSceneObjects(SceneObject& root, std::vector<Template> swimmers = {Swimmer("Swimmer", 1)}) {
    auto& refs = root.Add<SceneReferences>();
    auto& seats = root.AddChild("GameStartCenter").Add<RadialSpawning>();
    seats.hotPotatoRadius = hotPotatoRadius;
    seats.mordaxModeRadius = mordaxModeRadius;
    refs.gameStartCenter = seats;
    auto& container = root.AddChild("TemplateContainer").Add<PickUpContainerConfig>();
    container.pickUpGameObjs = std::move(swimmers);
    container.GeneratePickUpList();
    refs.templateContainer = container;
    SceneObject& waypoints = root.AddChild("Waypoints");
    auto& first = waypoints.AddChild("first", {.position = {0, 0, 200}}).Add<WaypointsNode>();
    auto& second = waypoints.AddChild("second", {.position = {0, 0, -200}}).Add<WaypointsNode>();
    first.nextNode = second;
    second.nextNode = first;
    refs.bonusBoatWaypoints = waypoints;
    const AudioClip quiet("Quiet", 1, [] { return AudioSamples{{0.f}, 1}; });
    for (Handle<AudioSource>* music : {&refs.musicHumans, &refs.musicMordax, &refs.musicMordaxProx}) {
        auto& source = root.AddChild("Music").Add<AudioSource>();
        source.clip = quiet;
        source.loops = true;
        *music = source;
    }
    return refs;
}

// Skins that are empty stand-ins, and the skin table of the game.
inline void GiveSkins(Match& match) {
    match.skinsConfig = std::make_shared<const SkinsConfig>(LoadDataFile<SkinsConfig>("skins.json"));
    match.skinTemplates = [](std::string_view path) { return Template(std::string(path), [](SceneObject&) {}); };
}

// Tuning with what the driver reads: one band of bot play, enough bot names and a spawn rate.
inline std::shared_ptr<GameConfig> Tuning() {
    auto config = std::make_shared<GameConfig>();
    MatchConfig& match = config->gameData.Match;
    match.botDifficulty.settings = {{.pointsNeeded = 0, .ratio = 3, .displacement = 1}};
    match.botNameList = {"Ana", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    match.pickUpSpawnRate = 0.5f;
    match.matchTime = 120;
    match.boat = {.baseSpeed = 45, .speedIncreasePerLevel = 2};
    match.shark = {.baseHealth = 100, .healthIncreasePerLevel = 50, .baseSpeed = 48, .speedIncreasePerLevel = 3};
    return config;
}

} // namespace HostScene
