/*
 * Checks the networked entities of a match at two levels. A table of named requirements is run
 * against the prototypes of the avatar, the opening shark, the bonus boat and the three swimmers,
 * so that a failure names the part that is missing. The same entities are then registered and
 * started in a room with a host and one guest, where the tests compare the host's objects with the
 * guest's copies. Registration comes before the room opens, and a guest's copy is looked up only
 * after waiting for it to arrive.
 */
#include "content/templates/MatchEntities.h"
#include "content/templates/MatchLayers.h"
#include "content/templates/SwimmerTemplates.h"
#include "core/behaviours/DestroyTimed.h"
#include "match/AvatarRoom.h"
#include "match/PlayerBehavior.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "match/bonusboat/WaypointsNode.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "match/pickups/PickUpID.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "netschema/NetTemplateIds.h"
#include "platform/animation/Constraints.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/replication/NetEntity.h"
#include "platform/replication/TemplatePool.h"
#include "platform/widgets/Slider.h"
#include "support/EngineTest.h"
#include "ui/audio/RandomizePitch.h"

namespace {

using namespace MatchLayers;

// What the rules need an entity's prototype to carry, each named so that a failure says which part is missing.
struct Requirement {
    // Completes the failure message after the word "lacks", as in "Avatar lacks a full health
    // bar", so it is worded as a noun phrase.
    const char* part;
    std::function<bool(SceneObject& root)> holds;
};

// One parameter of the suite below: a template to make and the requirements to hold against it.
struct TemplateCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // A function rather than a finished template, because the parameters are built before a
    // fixture has set up the engine. The test body calls it.
    std::function<Template()> make;
    std::vector<Requirement> needs;
};

// True only if the part exists, carries a position constraint and has this very root as its
// source. An empty handle gives false, so callers may pass a part that was never set, and may
// follow the handle once this has returned true.
bool Follows(const Handle<SceneObject>& part, SceneObject& root) {
    const auto* constraint = part ? part->Find<PositionConstraint>() : nullptr;
    return constraint && constraint->source.Get() == &root;
}

// A destroy time of zero or less counts as not retiring, as does an empty template.
bool RetiresItself(const Template& effect) {
    return effect && effect.Prototype().Find<DestroyTimed>() && effect.Prototype().Get<DestroyTimed>().destroyTime > 0;
}

// Gives null for no collider as well as for several, because a second collider on the same object
// could turn one touch into two contacts.
const Collider* SoleCollider(const SceneObject& object) {
    const auto colliders = object.FindAll<Collider>();
    return colliders.size() == 1 ? colliders.front() : nullptr;
}

PlayerBehavior& Avatar(SceneObject& root) {
    return root.Get<PlayerBehavior>();
}

// The entries are checked independently, and a failed one does not stop those after it. An entry
// therefore has to test the handles it follows itself and cannot count on one above it.
const std::vector<Requirement> avatarNeeds{
    {"its state", [](SceneObject& root) { return root.Get<NetEntity>().stateType != nullptr; }},
    {"a controller on its root that meets the wall",
     [](SceneObject& root) {
         // The behaviour has to hold the same controller that sits on the root. The mask is only
         // tested for the wall's bit, so the layer may meet other things too.
         const auto* controller = root.Find<CharacterController>();
         return controller && Avatar(root).characterController.Get() == controller &&
                (Table().MetBy(controller->Layer()) & MaskOf(wall));
     }},
    {"a radar child reaching 55",
     [](SceneObject& root) {
         const Radar* radar = Avatar(root).radar.Get();
         // The layer is written with its namespace because the local variable of the same name
         // hides it. Returning here keeps the lines below from following an empty handle.
         if (!radar || radar->Object().Parent() != &root || radar->Object().Layer() != MatchLayers::radar)
             return false;
         const auto& sphere = radar->Object().Get<SphereCollider>();
         // The reach is the radius times the scale of the object, so a radius of 0.5 at scale 110
         // would give 55. The comparison is exact, so both factors have to multiply to 55 without
         // rounding.
         return sphere.isTrigger && sphere.radius * radar->Object().LocalScale().x == 55 && radar->evo == 1;
     }},
    {"the action arc", [](SceneObject& root) { return bool(Avatar(root).actionSliderTemplate); }},
    {"name tags that follow",
     [](SceneObject& root) {
         const PlayerBehavior& player = Avatar(root);
         return Follows(player.infoDisplay, root) && player.playerNameText && player.boatLevelText;
     }},
    {"a crown that follows, hidden",
     [](SceneObject& root) { return Follows(Avatar(root).crown, root) && !Avatar(root).crown->IsActiveSelf(); }},
    {"a hidden arrow that follows",
     [](SceneObject& root) {
         // The arrow has to sit inside the base, since it is the base that follows the avatar and
         // is switched on and off.
         const PlayerBehavior& player = Avatar(root);
         return Follows(player.arrowBase, root) && !player.arrowBase->IsActiveSelf() && player.arrow &&
                player.arrow->IsWithin(*player.arrowBase);
     }},
    {"a full health bar",
     [](SceneObject& root) {
         const Slider* bar = Avatar(root).healthBar.Get();
         return bar && bar->Value() == bar->maxValue;
     }},
    {"a dropper of three swimmers",
     [](SceneObject& root) {
         // The list is compared as a whole, so the order of the swimmers counts as well as their
         // number.
         const ArcSpawner* dropper = Avatar(root).pickupDropper.Get();
         return dropper && dropper->spawnAmount == 3 && dropper->pickupTemplates == SwimmerTemplates::All();
     }},
    {"the paddle boat, the shark's shadow and the fisherman",
     [](SceneObject& root) {
         // A new avatar starts as a boat with its fisherman showing, while the paddle boat and the
         // shadow wait hidden.
         const PlayerBehavior& player = Avatar(root);
         return player.paddleBoat && !player.paddleBoat->IsActiveSelf() && player.sharkShadow &&
                !player.sharkShadow->IsActiveSelf() && player.fisherman && player.fisherman->IsActiveSelf();
     }},
    {"every sound",
     [](SceneObject& root) {
         const PlayerBehavior& player = Avatar(root);
         const bool sources = player.sizeUpSFX && player.crownSFX && player.dashSFX;
         // These four vary their pitch through a component that points at a sound of its own, so
         // both the component and its sound have to be there.
         for (const auto& pitched : {player.pickUpSFX, player.fireSFX, player.heavyBulletSFX, player.mouthOpenSFX})
             if (!pitched || !pitched->sfx)
                 return false;
         return sources;
     }},
    {"effects that retire themselves",
     [](SceneObject& root) {
         const PlayerBehavior& player = Avatar(root);
         return RetiresItself(player.pickedUpvfx) && RetiresItself(player.transformvfx) &&
                RetiresItself(player.sharkTransformVFX);
     }},
    {"the match's tables",
     [](SceneObject& root) {
         const PlayerBehavior& player = Avatar(root);
         // Eight player colours are required exactly; the growth table merely has to hold
         // something.
         return player.gameConfig.gameData.Match.boat.baseSpeed > 0 && player.colors.playerColors.size() == 8 &&
                !player.growingData.boatGrowth.empty();
     }},
};

const std::vector<Requirement> openingSharkNeeds{
    {"its state", [](SceneObject& root) { return root.Get<NetEntity>().stateType != nullptr; }},
    {"a body that bullets and radars meet",
     [](SceneObject& root) {
         const auto& shark = root.Get<SharkTargetBehavior>();
         // A missing collider yields an empty mask, which fails the comparison below instead of
         // following an empty handle.
         const LayerMask met = shark.sharkCollider ? Table().MetBy(shark.sharkCollider->Layer()) : 0;
         // Equality rather than a test for single bits: one more layer in the mask would fail too.
         return met == (MaskOf(projectile) | MaskOf(MatchLayers::radar));
     }},
    {"a mover that meets nothing",
     [](SceneObject& root) {
         const auto& shark = root.Get<SharkTargetBehavior>();
         // Meeting nothing lets the mover pass through everything. It therefore needs a different
         // layer from the body above, which has to be met by bullets and radars.
         return shark.controller && Table().MetBy(shark.controller->Layer()) == 0;
     }},
    {"its animator and speed",
     [](SceneObject& root) {
         const auto& shark = root.Get<SharkTargetBehavior>();
         return shark.sharkAnims && shark.config.gameData.Match.shark.baseSpeed > 0;
     }},
};

const std::vector<Requirement> bonusBoatNeeds{
    {"its state", [](SceneObject& root) { return root.Get<NetEntity>().stateType != nullptr; }},
    {"a mover on its root that hulls, mouths, radars and waypoints meet",
     [](SceneObject& root) {
         const auto& boat = root.Get<BonusBoatBehavior>();
         // The mask has to hold exactly these four layers. Without the waypoint bit, for example,
         // the boat would no longer touch the waypoints it cruises between.
         return boat.controller && &boat.controller->Object() == &root &&
                Table().MetBy(boat.controller->Layer()) ==
                    (MaskOf(boatHull) | MaskOf(sharkMouth) | MaskOf(MatchLayers::radar) | MaskOf(waypoint));
     }},
    {"an avoidance sphere on a child that avatars meet",
     [](SceneObject& root) {
         const auto& boat = root.Get<BonusBoatBehavior>();
         // A trigger on a child, so that it notices avatars without pushing them and leaves the
         // contacts of the root's mover alone.
         return boat.avoidanceSphere && boat.avoidanceSphere->Object().Parent() == &root &&
                boat.avoidanceSphere->isTrigger && Table().MetBy(boat.avoidanceSphere->Layer()) == MaskOf(avatar);
     }},
    {"three characters and their portraits",
     [](SceneObject& root) {
         const BonusBoats& boats = root.Get<BonusBoatBehavior>().boats;
         return boats.vantryBoat && boats.pellamBoat && boats.dastryBoat && boats.vantryImage && boats.pellamImage &&
                boats.dastryImage;
     }},
    {"a name tag that follows, a speed and 200 points",
     [](SceneObject& root) {
         const auto& boat = root.Get<BonusBoatBehavior>();
         return Follows(boat.infoDisplay, root) && boat.speed > 0 && boat.score == 200;
     }},
};

// A function rather than a constant, as the swimmers share these needs and differ only in their
// worth. The score is captured by value because the lambda outlives the call.
std::vector<Requirement> SwimmerNeeds(int score) {
    return {
        {"its worth", [score](SceneObject& root) { return root.Get<PickUpID>().score == score; }},
        {"the tag \"PickUp\"", [](SceneObject& root) { return root.tag == "PickUp"; }},
        {"spawn data",
         [](SceneObject& root) {
             const auto& id = root.Get<PickUpID>();
             const LocationWeight& rings = id.locationWeights;
             // The window may be a single point but not reversed, and has to reach 120 or later.
             // Ring weights of 0, 0 and 1 pass, while three zeros would leave no ring to choose.
             return id.spawnWeight > 0 && id.spawnWindow.x <= id.spawnWindow.y && id.spawnWindow.y >= 120 &&
                    rings.outer + rings.middle + rings.inner > 0;
         }},
        {"one trigger that hulls, mouths and radars meet",
         [](SceneObject& root) {
             const Collider* collider = SoleCollider(root);
             return collider && collider->isTrigger && &collider->Object() == &root &&
                    Table().MetBy(collider->Layer()) ==
                        (MaskOf(boatHull) | MaskOf(sharkMouth) | MaskOf(MatchLayers::radar));
         }},
    };
}

class MatchEntityTemplates : public EngineTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(MatchEntityTemplates, CarryWhatTheRulesNeed) {
    const Template made = GetParam().make();
    // Stops here on an empty template, since the next line needs a prototype.
    ASSERT_TRUE(made);
    SceneObject& root = made.Prototype();
    // Expectations rather than assertions, so that one run lists all the missing parts of a
    // template.
    for (const Requirement& need : GetParam().needs)
        EXPECT_TRUE(need.holds(root)) << GetParam().name << " lacks " << need.part;
}

// The swimmers are picked by their place in the list, so reordering it would pair a name with the
// wrong score here. A list that is too short makes at() throw and fails the test.
INSTANTIATE_TEST_SUITE_P(
    Templates, MatchEntityTemplates,
    testing::Values(TemplateCase{"Avatar", MatchEntities::Avatar, avatarNeeds},
                    TemplateCase{"OpeningShark", MatchEntities::OpeningShark, openingSharkNeeds},
                    TemplateCase{"BonusBoat", MatchEntities::BonusBoat, bonusBoatNeeds},
                    TemplateCase{"Child", [] { return SwimmerTemplates::All().at(0); }, SwimmerNeeds(5)},
                    TemplateCase{"Bather", [] { return SwimmerTemplates::All().at(1); }, SwimmerNeeds(10)},
                    TemplateCase{"Lifeguard", [] { return SwimmerTemplates::All().at(2); }, SwimmerNeeds(25)}),
    [](const auto& info) { return std::string(info.param.name); });

class MatchEntityRegistration : public EngineTest {};

TEST_F(MatchEntityRegistration, ListsEachEntityUnderItsId) {
    MatchEntities::Register();
    EXPECT_EQ(NetTemplates::Find(NetTemplateIds::Player).Name(), "Player");
    EXPECT_EQ(NetTemplates::Find(NetTemplateIds::SharkTarget).Name(), "SharkTarget");
    EXPECT_EQ(NetTemplates::Find(NetTemplateIds::BonusBoat).Name(), "BonusBoat");
}

} // namespace

namespace {

// The game's own templates over a room with a guest.
class MatchEntitiesInARoom : public AvatarRoom {
protected:
    // Runs before a test opens its room, so the ids already lead to the game's templates when the
    // first entity is made.
    MatchEntitiesInARoom() { MatchEntities::Register(); }
};

TEST_F(MatchEntitiesInARoom, EachStartsOnTheHostAndOnAGuest) {
    Open(1);
    NetEntity& avatar = GuestAvatar();
    NetEntity& shark = Host().Instantiate(NetTemplateIds::SharkTarget);
    shark.Object().Get<SharkTargetBehavior>().SetScenario(SharkScenario::firstFive);
    NetEntity& bonus = Host().Instantiate(NetTemplateIds::BonusBoat, nullptr, {100, 0, 0});
    // Copies reach the guest some time after the host has made the originals. Until then the
    // lookup finds nothing, and the lines below would follow a null pointer.
    ASSERT_TRUE(RunUntil([&] { return Guest().FindEntity(shark.NetId()) && Guest().FindEntity(bonus.NetId()); }));
    Step(30);

    // The guest steers its own avatar: its arrow has left for the scene and follows it.
    PlayerBehavior& own = Avatar(*Guest().FindEntity(avatar.NetId()));
    // These parts leave the avatar for the scene, so their handles are checked before they are
    // followed.
    ASSERT_TRUE(own.arrowBase && own.infoDisplay && own.crown);
    EXPECT_EQ(own.arrowBase->Parent(), nullptr);
    EXPECT_TRUE(own.arrowBase->IsActive());
    EXPECT_EQ(own.infoDisplay->Parent(), nullptr);
    // Moves the guest's own copy and gives the constraint two steps to bring the name tag along.
    // The tag should end at the new position plus its fixed offset.
    own.Object().SetPosition({40, 0, 40});
    Step(2);
    EXPECT_LT(Distance(own.infoDisplay->Position(), Vec3{40, 0, 40} + MatchEntities::nameTagOffset), 0.01f);
    // The host's copy is nobody's on the host's screen, so it shows no arrow.
    EXPECT_FALSE(Avatar(avatar).arrowBase->IsActive());

    BonusBoatBehavior& copy = Guest().FindEntity(bonus.NetId())->Object().Get<BonusBoatBehavior>();
    EXPECT_EQ(copy.InfoDisplay()->Parent(), nullptr);
    EXPECT_TRUE(Guest().FindEntity(shark.NetId())->Object().IsActive());
    // Catches problems that were only logged on either side and would not show in the checks
    // above.
    EXPECT_THAT(Errors(Host()), testing::IsEmpty());
    EXPECT_THAT(Errors(Guest()), testing::IsEmpty());
}

} // namespace

namespace {

// With the game's own models, a guest sees the bonus boat cruise with the host's, and the opening shark leave once the
// host has ended it.
TEST_F(MatchEntitiesInARoom, AGuestSeesTheBonusBoatCruiseAndTheOpeningSharkLeave) {
    Open(1);
    NetEntity& bonus = Host().Instantiate(NetTemplateIds::BonusBoat);
    SceneObject& node = SceneObject::Create("node");
    node.SetPosition({0, 0, 500});
    // The node needs a collider the boat can touch, and its handle has to be set by hand since
    // this waypoint is not made from a level.
    node.Add<WaypointsNode>().col = node.Add<SphereCollider>();
    // With a single node in the list the choice of the closest is certain, and the boat has to
    // head for z = 500.
    bonus.Object().Get<BonusBoatBehavior>().GetClosestWaypoint({node});
    bonus.Object().SetPosition({100, 0, 0}); // Where the host places it, after the waypoints.
    NetEntity& shark = Host().Instantiate(NetTemplateIds::SharkTarget);
    shark.Object().Get<SharkTargetBehavior>().SetScenario(SharkScenario::NormalPlay);
    ASSERT_TRUE(RunUntil([&] { return Guest().FindEntity(shark.NetId()) && Guest().FindEntity(bonus.NetId()); }));
    RunFor(2);

    const Vec3 cruised = bonus.Object().Position();
    // More than 20 units in 2 seconds, so the boat has to average over 10 units a second to count
    // as cruising.
    EXPECT_GT(Distance(cruised, {100, 0, 0}), 20);
    // A little behind, as copies that nobody steers show the host's last places.
    const Vec3 seen = Guest().FindEntity(bonus.NetId())->Object().Position();
    // If the host's boat has gone 40 units, the copy must have gone more than 30 and lie less than
    // 15 away from it.
    EXPECT_GT(Distance(seen, {100, 0, 0}), Distance(cruised, {100, 0, 0}) * 0.75f);
    EXPECT_LT(Distance(seen, cruised), 15);

    // Only the host's state is written. The guest's copy has to go inactive on its own once the
    // change arrives, within 3 seconds.
    shark.StateAs<SharkState>().Health = 0; // As the last counted hit leaves it.
    EXPECT_TRUE(RunUntil([&] { return !Guest().FindEntity(shark.NetId())->Object().IsActive(); }, 3));
}

} // namespace
