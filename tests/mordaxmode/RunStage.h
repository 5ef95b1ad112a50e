#pragma once

#include "mordaxmode/actors/Player.h"
#include "mordaxmode/actors/SharkGrowthConfig.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "mordaxmode/run/PoolManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

#include <map>

// A run in miniature for the run's actors: its bus, water to drive on, pools by template name, and a shark.
class RunStage : public EngineTest {
protected:
    static constexpr int sharkHealth = 100;
    static constexpr int32_t pointsPerLevel = 100;

    RunStage() { GameEvents::Init(); }

    // Water made of the given floors, each a centre and a size.
    static NavigationMesh& Water(std::initializer_list<std::pair<Vec3, Vec3>> floors) {
        Triangles water;
        for (const auto& [center, size] : floors)
            water.AddFloor(center, size);
        NavigationMesh& mesh = SceneObject::Create("stage").Add<NavigationMesh>();
        mesh.areas.push_back({water});
        return mesh;
    }

    static bool OnWater(Vec3 point) {
        const auto nearest = Navigation::NearestPoint(point, 1);
        return nearest && Distance(nearest->WithY(0), point.WithY(0)) < 0.5f;
    }

    // The run's pools, holding the named templates of `templates`, with nothing made beforehand.
    void UsePools(const std::map<std::string, Template>& templates, const PoolInitializerConfig& lists) {
        InitialPoolsConfig config;
        config.initialPools[StageType::Corvale] = lists;
        PoolManager& manager = SceneObject::Create("pools").Add<PoolManager>();
        manager.config = std::make_shared<const InitialPoolsConfig>(config);
        manager.findTemplate = [templates](std::string_view name) {
            const auto found = templates.find(std::string(name));
            return found == templates.end() ? Template() : found->second;
        };
        manager.InitPools(StageType::Corvale);
    }

    // The run's shark at `level` (a level index), a body of radius 1 on its root, with full health once it starts.
    Player& Shark(int32_t level, Vec3 at = {}) {
        auto table = std::make_shared<SharkGrowthConfig>();
        for (int32_t row = 0; row < 8; ++row)
            table->levelInfo.push_back({.growthRequirement = row * pointsPerLevel,
                                        .baseHealth = sharkHealth,
                                        .basePower = 10,
                                        .baseSpeed = 20,
                                        .size = 2});
        SceneObject& shark = Spawn("Shark", [&](SceneObject& root) {
            root.SetPosition(at);
            root.Add<SphereCollider>(1.0f).isTrigger = true;
            Player& player = root.Add<Player>();
            player.growthInfo = table;
            player.growthPoints = level * pointsPerLevel;
        });
        Player& player = shark.Get<Player>();
        *MordaxModeManager::player = player;
        Step();
        return player;
    }

    // Counts what the bus reports dead.
    std::vector<GameEvents::Death> deaths;
    void CountDeaths() {
        GameEvents::Receive<GameEvents::Death>().Subscribe(
            [this](const GameEvents::Death& death) { deaths.push_back(death); });
    }
};
