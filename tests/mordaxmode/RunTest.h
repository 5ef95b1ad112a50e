#pragma once

#include "content/templates/RunLayers.h"
#include "mordaxmode/RunStage.h"
#include "platform/physics/Physics.h"

#include <memory>
#include <vector>

// A run in miniature on the run's own layers, for what the shark collects: the stand-in shark is a root tagged
// "Player" on the player layer, as the shark's controller is, with a hitbox ahead of it on a child. It never starts
// swimming, so a test moves it where it should touch.
class RunTest : public RunStage {
protected:
    RunTest() { Physics::SetLayerTable(RunLayers::Table()); }

    Player& MakeShark(Vec3 at) {
        static const auto levels = std::make_shared<const SharkGrowthConfig>(SharkGrowthConfig{{{.size = 2}}});
        SceneObject& root = SceneObject::Create("shark");
        root.tag = "Player";
        root.SetPosition(at);
        AddTrigger<SphereCollider>(root, RunLayers::player, 1.0f);
        AddTrigger<SphereCollider>(root.AddChild("hitbox"), RunLayers::sharkHitBox, 1.5f);
        Player& shark = root.AddWith<Player>([](Player& made) { made.growthInfo = levels; });
        *MordaxModeManager::player = shark;
        return shark;
    }

    // Empty pools for the run, which grow by what is asked of them.
    void OpenPools() { UsePools({}, {}); }

    // Every record of the type published from now on.
    template <class Record>
    std::shared_ptr<std::vector<Record>> Heard() {
        auto heard = std::make_shared<std::vector<Record>>();
        GameEvents::Receive<Record>().Subscribe([heard](const Record& record) { heard->push_back(record); });
        return heard;
    }
};
