/*
 * Spawns boats with chosen parts and checks what the entity knows of them once it has woken. A
 * part is reachable in two ways, through the id bits that HasComp tests and through its exact
 * type, and the cases show where the two part company. Registration happens at the wake or through
 * AddComp, and a failure during the wake leaves it half done. The last case covers the free
 * functions that set up an entity in a chain.
 */
#include "Entities.h"
#include "core/entities/ECS.h"
#include "core/entities/health/Health.h"

using namespace Qeld;
using namespace EntityFixtures;
using testing::ElementsAre;

namespace {

// One bit each, so that ids can be joined with | and asked about in a single HasComp.
constexpr auto healthBit = ECS::ComponentId(1);
constexpr auto tallyBit = ECS::ComponentId(2);
constexpr auto sailBit = ECS::ComponentId(4);

class Entities : public EngineTest {
protected:
    std::shared_ptr<HealthConfig> healthTable = std::make_shared<HealthConfig>(HealthConfig{{{{boatKind, 100}}}});

    // SpawnEntity adds the Boat before it runs this recipe, yet both parts are registered, because
    // the entity wakes only after the whole recipe has run. The recipe holds its own share of the
    // table.
    Template::Recipe WithHealthAndTally() const {
        return [table = healthTable](SceneObject& object) {
            object.AddWith<Health>([&](Health& health) {
                health.componentId = healthBit;
                health.config = table;
            });
            object.Add<Tally>().componentId = tallyBit;
        };
    }
};

TEST_F(Entities, AnEntityRegistersThePartsOfItsObjectWhenItWakes) {
    SceneObject& object = SpawnEntity("Skiff", boatKind, {}, WithHealthAndTally());
    auto& boat = object.Get<Boat>();
    auto& health = object.Get<Health>();

    EXPECT_EQ(boat.InstanceId(), object.Id());
    EXPECT_TRUE(boat.HasComp(healthBit));
    // Any shared bit is enough: the boat holds 1 | 2 = 3, the question is 2 | 4 = 6, and they
    // share 2.
    EXPECT_TRUE(boat.HasComp(tallyBit | sailBit));
    EXPECT_FALSE(boat.HasComp(sailBit));
    EXPECT_EQ(&boat.GetComp<Health>(healthBit), &health);
    EXPECT_EQ(boat.GetCompSafe<Health>(), Option<Health*>(&health));
    // Nobody set this amount; it was filled from the table's row for boatKind when the part was
    // registered.
    EXPECT_EQ(health.Amount(), 100);
    // The parts were attached before the entity's own hook ran.
    EXPECT_THAT(boat.ownersSeenOnAwake, ElementsAre(&boat, &boat));
    EXPECT_NE(object.Find<RegisterEntity>(), nullptr);

    // Nothing registered under a type: loud for GetComp, absent for GetCompSafe.
    EXPECT_THROW(boat.GetComp<Sail>(), std::out_of_range);
    EXPECT_TRUE(boat.GetCompSafe<Sail>() == None);

    boat.RemoveComp(healthBit);
    EXPECT_FALSE(boat.HasComp(healthBit));
    EXPECT_TRUE(boat.HasComp(tallyBit));
}

TEST_F(Entities, PartsAddedAfterTheWakeAndSubclassesRegisterOnlyAsAskedUnderTheirOwnType) {
    SceneObject& object = SpawnEntity("Skiff", boatKind, {});
    auto& boat = object.Get<Boat>();
    auto& topsail = object.Add<Topsail>();
    topsail.componentId = sailBit;
    // Adding a part to an object whose entity is already awake does not register it, so it has no
    // owner until AddComp.
    EXPECT_EQ(topsail.Owner(), nullptr);
    EXPECT_FALSE(boat.HasComp(sailBit));

    boat.AddComp(topsail);
    EXPECT_EQ(topsail.Owner(), &boat);
    EXPECT_TRUE(boat.HasComp(sailBit));
    EXPECT_EQ(&boat.GetComp<Topsail>(), &topsail);
    // Topsail derives from Sail, but the lookup goes by the exact registered type, so asking for
    // the base finds nothing.
    EXPECT_TRUE(boat.GetCompSafe<Sail>() == None);

    // A second part of the same type is refused before it is attached.
    auto& second = object.Add<Topsail>();
    EXPECT_THROW(boat.AddComp(second), std::invalid_argument);
    EXPECT_EQ(second.Owner(), nullptr);

    // A part that has ended reads as absent.
    Destroy(topsail);
    // Destroy takes effect by the end of the step, so the part is asked for after it.
    Step();
    EXPECT_TRUE(boat.GetCompSafe<Topsail>() == None);
}

TEST_F(Entities, TagsAnswerForAnyOfTheBitsAskedAbout) {
    auto& boat = SpawnEntity("Skiff", boatKind, {}).Get<Boat>();
    // In bits, 5 is 101. It shares the 4 with 6 (110) and nothing with 10 (1010). Removing 4
    // leaves 1, which 6 no longer meets.
    boat.AddTag(ECS::Tag(5));
    EXPECT_TRUE(boat.HasTag(ECS::Tag(6)));
    EXPECT_FALSE(boat.HasTag(ECS::Tag(10)));
    boat.RemoveTag(ECS::Tag(4));
    EXPECT_EQ(boat.Tags(), ECS::Tag(1));
    EXPECT_FALSE(boat.HasTag(ECS::Tag(6)));
}

// Content errors end the wake where they happen: what came before stays registered, and nothing after it is.
TEST_F(Entities, AFailingPartEndsTheWakeThere) {
    SceneObject& twice = SpawnEntity("Twice", boatKind, {}, [](SceneObject& object) {
        object.Add<Sail>().componentId = sailBit;
        object.Add<Sail>().componentId = sailBit;
        object.Add<Tally>().componentId = tallyBit;
    });
    EXPECT_TRUE(Logged("cannot register a second EntityFixtures::Sail"));
    auto& boat = twice.Get<Boat>();
    const auto sails = twice.FindAll<Sail>();
    // The first sail was registered before the second was refused. The tally came later in the
    // recipe and was not reached, nor were the entity's own hook and the RegisterEntity that a
    // full wake leaves on the object.
    EXPECT_EQ(sails[0]->Owner(), &boat);
    EXPECT_EQ(sails[1]->Owner(), nullptr);
    EXPECT_TRUE(boat.HasComp(sailBit));
    EXPECT_TRUE(boat.GetCompSafe<Tally>() == None);
    EXPECT_TRUE(boat.ownersSeenOnAwake.empty());
    EXPECT_EQ(twice.Find<RegisterEntity>(), nullptr);

    // A health without a row for its entity's kind stays registered, without its bits, and unfilled.
    SceneObject& stranger = SpawnEntity("Stranger", sharkKind, {}, WithHealthAndTally());
    EXPECT_TRUE(Logged("no row for entity kind 2"));
    auto& shark = stranger.Get<Boat>();
    EXPECT_EQ(shark.GetCompSafe<Health>(), Option<Health*>(&stranger.Get<Health>()));
    // The type lookup above succeeds while the bit is missing, because the failure came between
    // the two. Code that needs a usable health cannot rely on GetCompSafe alone here.
    EXPECT_FALSE(shark.HasComp(healthBit));
    EXPECT_EQ(stranger.Get<Health>().Max(), 0);
    EXPECT_TRUE(shark.GetCompSafe<Tally>() == None);
}

TEST_F(Entities, FluentSettersChainOnTheEntity) {
    SceneObject& dock = SceneObject::Create("Dock");
    dock.SetPosition({10, 0, 0});
    auto& boat = SpawnEntity("Skiff", boatKind, {}).Get<Boat>();

    // Read from the inside out: name, position, rotation, then parent. The parent comes last, so
    // the position was set while the boat had none.
    ECS::Entity& same = ECS::WithParent(
        ECS::WithRotation(ECS::WithPosition(ECS::WithName(boat, "Dinghy"), Vec3{12, 0, 0}), Quat::Euler(0, 90, 0)),
        dock);
    EXPECT_EQ(&same, &boat);
    EXPECT_EQ(boat.Object().Path(), "Dock/Dinghy");
    EXPECT_EQ(ECS::GetPos(boat).Value(), (Vec3{12, 0, 0}));
    // Parenting keeps the world position: 12 in the world under a dock at 10 leaves 2 locally.
    EXPECT_EQ(boat.Object().LocalPosition(), (Vec3{2, 0, 0}));
    EXPECT_NEAR(ECS::GetRot(boat).EulerAngles().y, 90, 1e-3);

    ECS::WithLayer(ECS::WithScale(ECS::WithLocalPosition(boat, Vec3{1, 0, 0}), Vec3::one * 2), 8);
    // The local 1 is added to the dock's 10.
    EXPECT_EQ(ECS::GetPos(boat).Value(), (Vec3{11, 0, 0}));
    EXPECT_EQ(boat.Object().LocalScale(), Vec3::one * 2);
    EXPECT_EQ(boat.Object().Layer(), 8);
    ECS::WithActiveFlag(boat, false);
    EXPECT_FALSE(boat.Object().IsActiveSelf());
}

} // namespace
