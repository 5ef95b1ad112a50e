#pragma once

#include "content/templates/RunLayers.h"
#include "content/templates/RunSharkTemplates.h"
#include "match/input/OnscreenJoyStick.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/PickUp.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/MordaxModeManager.h"
#include "platform/data/DataFile.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

#include <cmath>
#include <memory>
#include <vector>

// A run's bus, the run's layers and, on asking, the run's real shark on a small level table, with pickups to bite.
class SharkFixture : public EngineTest {
protected:
    SharkFixture() {
        GameEvents::Init();
        Physics::SetLayerTable(RunLayers::Table());
        GameEvents::Receive<MordaxModeEvents::LevelUp>().Subscribe(
            [this](const MordaxModeEvents::LevelUp& up) { levelUps.push_back(up); });
        GameEvents::Receive<GameEvents::Death>().Subscribe(
            [this](const GameEvents::Death& death) { deaths.push_back(death); });
        GameEvents::Receive<GameEvents::HealthUpdate>().Subscribe(
            [this](const GameEvents::HealthUpdate& heal) { heals.push_back(heal.heal); });
    }
    ~SharkFixture() override { GameEvents::Dispose(); }

    // Rows for 0, 100 and 300 points, of sizes 2, 3 and 4.
    static std::shared_ptr<SharkGrowthConfig> SmallTable() {
        auto table = std::make_shared<SharkGrowthConfig>();
        table->levelInfo = {
            {.growthRequirement = 0, .baseHealth = 100, .basePower = 10, .baseSpeed = 20, .size = 2},
            {.growthRequirement = 100, .baseHealth = 150, .basePower = 20, .baseSpeed = 24, .size = 3},
            {.growthRequirement = 300, .baseHealth = 200, .basePower = 30, .baseSpeed = 28, .size = 4},
        };
        return table;
    }

    // The run's shark template at the origin, heading +z, dressed and started.
    Player& MakeShark() {
        joystick = SceneObject::Create("joystick").Add<OnscreenJoyStick>();
        const auto skins =
            std::make_shared<const SkinsConfig>(RunSharkTemplates::Skins(LoadDataFile<SkinsConfig>("skins.json")));
        Player& shark = RunSharkTemplates::Shark(skins, levels).Instantiate().Get<Player>();
        shark.lungeInfo = {};
        shark.dashInfo = {};
        shark.sizeChangeFrameDuration = 10;
        shark.InstantiateSharkSkin(SharkSkinType::Mordax);
        MordaxModeManager::player = shark;
        Step();
        return shark;
    }

    // A pickup whose hurt box is a sphere on its root and whose hitbox, tagged "HitBox", lies inside it.
    static PickUp& MakePickUp(Vec3 at, int32_t health, float radius = 2, int32_t requirement = 0) {
        SceneObject& root = SceneObject::Create("pickup");
        root.SetPosition(at);
        Collider& hurtBox = AddTrigger<SphereCollider>(root, RunLayers::hurtBox, radius);
        SceneObject& hitBoxAt = root.AddChild("hitbox");
        hitBoxAt.tag = "HitBox";
        Collider& hitBox = AddTrigger<SphereCollider>(hitBoxAt, RunLayers::hitBox, radius * 0.5f);
        return root.AddWith<PickUp>([&](PickUp& pickup) {
            pickup.hurtBoxCol = hurtBox;
            pickup.hitBoxCol = hitBox;
            pickup.startingHealth = health;
            pickup.levelRequirement = requirement;
            pickup.pickupType = PickupType::Boat;
            pickup.coinSpawnChance = 0;
        });
    }

    // The shark's speed after each of the next frames, to the hundredth.
    std::vector<float> SpeedsOver(const Player& shark, int frames) {
        std::vector<float> speeds;
        for (int i = 0; i < frames; ++i) {
            Step();
            speeds.push_back(std::round(shark.movControls.currSpeed * 100) / 100);
        }
        return speeds;
    }

    std::shared_ptr<SharkGrowthConfig> levels = SmallTable();
    Handle<OnscreenJoyStick> joystick;
    std::vector<MordaxModeEvents::LevelUp> levelUps;
    std::vector<GameEvents::Death> deaths;
    std::vector<int32_t> heals;
};
