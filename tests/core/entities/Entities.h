#pragma once

#include "core/entities/Entity.h"
#include "core/entities/StatCollection.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

#include <vector>

namespace EntityFixtures {

inline constexpr auto boatKind = ECS::EntityId(1);
inline constexpr auto sharkKind = ECS::EntityId(2);
inline constexpr auto buoyKind = ECS::EntityId(3);

// What a scene would place: an entity that notes, when it has woken, which parts it found attached.
struct Boat : ECS::Entity {
    std::vector<ECS::Entity*> ownersSeenOnAwake;

    void OnAwake() override {
        for (auto* part : Object().FindAll<ECS::TarskComponent>())
            ownersSeenOnAwake.push_back(part->Owner());
    }
};

struct Tally : Qeld::StatCollection {};
struct TallyValues : Qeld::StatCollectionConfig {};

// Another part, and one that derives from it, to show that parts register under their exact type.
struct Sail : ECS::TarskComponent {};
struct Topsail : Sail {};

// An entity of the kind, with a sphere trigger of radius 1 and whatever else the recipe adds.
inline SceneObject& SpawnEntity(std::string name, ECS::EntityId kind, Vec3 position,
                                const Template::Recipe& parts = {}) {
    return Template(std::move(name),
                    [=](SceneObject& object) {
                        object.SetPosition(position);
                        AddTrigger<SphereCollider>(object, 0, 1.0f);
                        object.Add<Boat>().entityId = kind;
                        if (parts)
                            parts(object);
                    })
        .Instantiate();
}

} // namespace EntityFixtures
