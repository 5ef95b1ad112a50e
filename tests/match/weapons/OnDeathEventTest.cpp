/*
 * Checks which effect a death zone creates when a collider enters it, and where. Each Diver row
 * sets an avatar's shark and disabled flags and picks the collider that goes in. The test hands
 * that collider straight to OnTriggerBegin, so no physics contact is needed, and then finds the
 * result by its Marker component.
 */
#include "match/weapons/OnDeathEvent.h"
#include "match/AvatarRoom.h"
#include "platform/scene/Scenes.h"

namespace {

// Marks which effect a zone made.
struct Marker : Component {};

class DeathZone : public AvatarRoom {
protected:
    static Template Effect(const char* name) {
        return {name, [](SceneObject& effect) { effect.Add<Marker>(); }};
    }
};

struct Diver {
    const char* name;
    bool isShark, isDisabled, throughRadar;
    const char* effect; // Empty for none.
};

class DeathZoneEffects : public DeathZone, public testing::WithParamInterface<Diver> {};

TEST_P(DeathZoneEffects, ShowTheDeathOfWhatEntersIt) {
    const Diver& diver = GetParam();
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    Step(1);
    PlayerBehavior& avatar = Avatar(entity);
    avatar.State().PlayerInfo.IsShark = diver.isShark;
    avatar.State().PlayerInfo.IsDisabled = diver.isDisabled;
    auto& zone = SceneObject::Create("Zone").Add<OnDeathEvent>();
    zone.Object().SetPosition({5, 0, 5});
    zone.sharkDeathVFX = Effect("SharkDeath");
    zone.boatDeathVFX = Effect("BoatDeath");

    // Both colliders belong to the same avatar, but only the one on its ships counts as the avatar
    // entering the zone.
    Collider& collider = diver.throughRadar ? *avatar.radar->SensorCollider() : avatar.ships->Add<SphereCollider>();
    zone.OnTriggerBegin(collider);
    std::vector<std::string> made;
    for (Marker* marker : Scenes::FindAll<Marker>()) {
        made.push_back(marker->Object().name);
        EXPECT_EQ(marker->Object().Position(), (Vec3{5, 0, 5}));
    }
    // An empty name begins with the terminating zero, so the expected list is empty. Comparing
    // whole lists also catches a second effect.
    EXPECT_EQ(made, *diver.effect ? std::vector<std::string>{diver.effect} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Divers, DeathZoneEffects,
                         testing::Values(Diver{"Mordax", true, false, false, "SharkDeath"},
                                         Diver{"Boat", false, false, false, "BoatDeath"},
                                         Diver{"KnockedOutBoat", false, true, false, ""},
                                         Diver{"ARadarReachingIn", true, false, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
