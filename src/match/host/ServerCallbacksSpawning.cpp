/*
 * Brings the bonus boat, the shark target and the swimmers into a running match. The boat and the
 * shark target each appear once per call, after a delay, and are instantiated directly. Swimmers
 * come from a loop that lasts as long as the match clock: it picks a template name, then a random
 * place, and sends a CreatePickUpEvent, whose handler makes the object.
 */
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/SceneReferences.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "match/host/ServerCallbacks.h"
#include "match/pickups/PickUpContainerConfig.h"
#include "netschema/NetTemplateIds.h"
#include "platform/math/Quat.h"
#include "platform/math/Random.h"
#include "platform/replication/Session.h"
#include "platform/scene/SceneObject.h"
#include "ui/match/hud/UIGuidingArrow.h"

namespace {

// The clock of the match under way; 0 before it is set and after it has run out.
float GameTime() {
    const GameState* state = GameLogic::MatchState();
    return state ? state->GameTime.Get() : 0;
}

} // namespace

void ServerCallbacks::SpawnBonusBoat() {
    Start(SpawnBonusBoatHelper());
}

Routine ServerCallbacks::SpawnBonusBoatHelper() {
    co_await Seconds(GameRandom().Float(bonusBoatEarliest, bonusBoatLatest));
    CreateBonusBoat();
}

void ServerCallbacks::CreateBonusBoat() {
    NetEntity& entity = Net().Instantiate(NetTemplateIds::BonusBoat);
    std::vector<Handle<SceneObject>> waypoints;
    if (SceneReferences* refs = GameLogic::sceneRefs.Get(); refs && refs->BonusBoatWaypoints())
        for (SceneObject* waypoint : refs->BonusBoatWaypoints()->Children())
            waypoints.emplace_back(*waypoint);
    if (auto* boat = entity.Object().Find<BonusBoatBehavior>())
        boat->GetClosestWaypoint(waypoints); // Nearest to where it was made, before it is placed.
    RandomSource& random = GameRandom();
    const int x = random.Int(-bonusBoatPlacement, bonusBoatPlacement);
    const int z = random.Int(-bonusBoatPlacement, bonusBoatPlacement);
    entity.Object().SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
}

// The pointer follows this target only until a Mordax is selected; the ServerSharkSelection
// handler then turns it to the avatar.
Routine ServerCallbacks::SpawnShark() {
    co_await Seconds(sharkDelay);
    NetEntity& entity = Net().Instantiate(NetTemplateIds::SharkTarget);
    if (sharkPointer)
        sharkPointer->SetTarget(entity.Object());
    if (auto* shark = entity.Object().Find<SharkTargetBehavior>())
        shark->SetScenario(scenario);
}

Routine ServerCallbacks::SpawnPickUp() {
    if (!Net().IsServer())
        co_return;
    // Swimmers come from the countdown on, once the match has its clock.
    while (GameTime() <= 0)
        co_await NextFrame();
    while (GameLogic::gameData && GameTime() > 0) {
        // The choice depends on the full match length and the time left. Without a container the
        // name stays empty, which also keeps SendCreatePickUp from using a null container.
        const std::string name =
            container ? container->SelectPickUp(GameLogic::gameData->originalTime, GameTime()) : std::string();
        if (!name.empty())
            SendCreatePickUp(name);
        // Waits after an empty pick as well; otherwise the loop would spin without giving the
        // frame back.
        co_await Seconds(config->gameData.Match.pickUpSpawnRate);
    }
}

void ServerCallbacks::SendCreatePickUp(const std::string& name) {
    const Template* source = container->Find(name);
    const PickUpID* spawnData = source ? source->Prototype().FindInParents<PickUpID>() : nullptr;
    if (!spawnData)
        throw std::logic_error(fmt::format("the pickup template \"{}\" carries no PickUpID", name));
    const Vec3 position = SelectRandomPosition(spawnData->locationWeights);
    const int yaw = GameRandom().Int(-360, 360);
    CreatePickUpEvent& created = CreatePickUpEvent::Create(Net());
    created.PickUpId = name;
    created.Position = position;
    // Wreck drops take their numbers from the same counter. At 7 this makes "Swimmer_7" and leaves
    // 8 for the next pickup.
    created.InstanceId = "Swimmer_" + std::to_string(pickupInstanceNumber++);
    created.Rotation = Quat::Euler(0, static_cast<float>(yaw), 0);
    created.Send();
}

// Picks a ring by weight, then a point in it. With weights 5, 3 and 2, rolls 1 to 5 give the inner
// ring, 6 to 8 the middle one and higher rolls the outer one.
Vec3 ServerCallbacks::SelectRandomPosition(const LocationWeight& weights) const {
    RandomSource& random = GameRandom();
    const int total = weights.inner + weights.middle + weights.outer;
    const int roll = random.Int(1, total + 1);
    const Vec2 ring = roll <= weights.inner                    ? spawnInfo.innerLimits
                      : roll - weights.inner <= weights.middle ? spawnInfo.middleLimits
                                                               : spawnInfo.outerLimits;
    // Starts at zero so that the loop draws at least once; a draw too close to the centre has no
    // usable direction and is repeated.
    Vec2 direction;
    while (direction.SqrLength() < 1e-6f)
        direction = random.InsideUnitCircle();
    direction = direction.Normalized();
    // The ring's x and y are its nearest and farthest distance from the origin, not coordinates.
    const float distance = random.Float(ring.x, ring.y);
    return {direction.x * distance, 0, direction.y * distance};
}
