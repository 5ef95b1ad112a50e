/*
 * Drives a health through direct changes, through the filtered event streams and through attackers
 * and healers, and checks the amount and the kind of each change. A change is clamped to the range
 * from 0 to the present maximum, classified, kept as the last change and passed to the observers.
 * The event component listens to those observers and splits the changes into streams by its flags.
 * Modifiers work from the other side, reading a power from a table, running it through their own
 * list and applying it to a target.
 */
#include "core/entities/health/Health.h"
#include "../Entities.h"
#include "core/entities/ECS.h"
#include "core/entities/health/HealthDecay.h"
#include "core/entities/health/HealthEvents.h"
#include "core/entities/health/HealthModifer.h"

using namespace Qeld;
using namespace EntityFixtures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Type = HealthChangeType;

// The table gives boats 100, and each boat built here shares it, so a health is full as soon as
// its object has been spawned.
class Healths : public EngineTest {
protected:
    SceneObject& BoatWithHealth(std::string name = "Skiff", Vec3 position = {}) {
        return SpawnEntity(std::move(name), boatKind, position,
                           [table = table](SceneObject& object) { object.Add<Health>().config = table; });
    }

    std::shared_ptr<HealthConfig> table = std::make_shared<HealthConfig>(HealthConfig{{{{boatKind, 100}}}});
};

// Each step starts where the one before it left the health, which starts full at 100.
TEST_F(Healths, EveryChangeIsClampedAndClassified) {
    // The expected amount and maximum are those after the change; the amount before it is read
    // from the health itself as the rows run.
    struct Row {
        std::string what;
        std::function<HealthChange(Health&)> change;
        float amount, max;
        Type type;
    };
    auto increase = [](float by) { return [by](Health& health) { return health.Increase(nullptr, by); }; };
    auto decrease = [](float by) { return [by](Health& health) { return health.Decrease(nullptr, by); }; };
    // With match set, the amount is brought to the new maximum; without it, the amount is kept and
    // only cut down if it no longer fits.
    auto newMax = [](float max, bool match) {
        return [=](Health& health) { return health.ModifyMaxHealth(nullptr, max, match); };
    };
    // The order matters, since a row's type depends on where the last one ended. Reaching the
    // maximum counts as Replenish even from 0: 0 + 150 is clamped to 100 and is not a Revive,
    // whereas 0 + 20 is. Ending at 0 is Death, even when it was 0 already. An increase of 0 at 50
    // is classed as Damage, as it raises nothing. A change of maximum is MaxChange whatever it
    // does to the amount, as when a maximum of 50 cuts 80 down to 50.
    const std::vector<Row> rows{
        {"hit", decrease(30), 70, 100, Type::Damage},
        {"patched", increase(10), 80, 100, Type::Heal},
        {"over-healed", increase(50), 100, 100, Type::Replenish},
        {"sunk", decrease(200), 0, 100, Type::Death},
        {"hit when sunk", decrease(10), 0, 100, Type::Death},
        {"raised", increase(20), 20, 100, Type::Revive},
        {"sunk again", decrease(20), 0, 100, Type::Death},
        {"raised whole", increase(150), 100, 100, Type::Replenish},
        {"halved", decrease(50), 50, 100, Type::Damage},
        {"nothing", increase(0), 50, 100, Type::Damage},
        {"patched", increase(30), 80, 100, Type::Heal},
        {"bigger hull", newMax(150, false), 80, 150, Type::MaxChange},
        {"smaller hull", newMax(50, false), 50, 50, Type::MaxChange},
        {"bigger hull, filled", newMax(150, true), 150, 150, Type::MaxChange},
    };

    auto& health = BoatWithHealth().Get<Health>();
    ASSERT_EQ(health.Amount(), 100);
    ASSERT_EQ(health.Max(), 100);
    for (const Row& row : rows) {
        // Read before the change, as the record's old amount and delta are compared with it.
        const float before = health.Amount();
        const HealthChange change = row.change(health);
        EXPECT_EQ(health.Amount(), row.amount) << row.what;
        EXPECT_EQ(health.Max(), row.max) << row.what;
        EXPECT_EQ(change.healthChangeType, row.type) << row.what;
        EXPECT_EQ(change.oldAmount, before) << row.what;
        // The delta is what really happened, not what was asked: a decrease of 200 from 100 gives
        // -100.
        EXPECT_EQ(change.Delta(), row.amount - before) << row.what;
        EXPECT_EQ(health.LastHealthChange().healthChangeType, row.type) << row.what;
        EXPECT_EQ(health.IsAlive(), row.amount > 0) << row.what;
    }
    // Of the table's maximum, not the present one.
    EXPECT_EQ(health.Percentage(), 1.5f);
}

TEST_F(Healths, ARecordReadsItsHealthAsItIsNow) {
    SceneObject& object = BoatWithHealth();
    auto& health = object.Get<Health>();
    auto& boat = object.Get<Boat>();
    EXPECT_EQ(health.LastHealthChange().modifier.Get(), &boat); // Filled by its owner when attached.

    // The record keeps the old amount of 100 but takes the present amount and maximum from the
    // health, so its text changes when the health does.
    const HealthChange hit = health.Decrease(&boat, 30);
    EXPECT_EQ(hit.ToString(), "Delta -30 - Amount 70 / Max 100");
    EXPECT_EQ(hit.Percentage(), 0.7f);
    EXPECT_EQ(hit.modifier.Get(), &boat);
    EXPECT_EQ(hit.health.Get(), &health);
    health.Increase(nullptr, 0.5f);
    // 70 + 0.5 = 70.5, and 70.5 - 100 = -29.5, although this record was made by the earlier hit.
    // Whoever needs the values of the moment has to copy them out at once.
    EXPECT_EQ(hit.ToString(), "Delta -29.5 - Amount 70.5 / Max 100");
}

TEST_F(Healths, ObserversHearEachChangeInOrderUntilTheHealthEnds) {
    SceneObject& object = BoatWithHealth();
    auto& health = object.Get<Health>();
    std::vector<std::string> heard;
    health.HealthChangeObservers.Add([&](const HealthChange& change) { heard.push_back(change.ToString()); });
    health.HealthChangeObservers.Add(
        [&](const HealthChange& change) { heard.push_back(fmt::format("second {}", change.oldAmount)); });

    health.Decrease(nullptr, 40);
    EXPECT_THAT(heard, ElementsAre("Delta -40 - Amount 60 / Max 100", "second 100"));

    // Ended inside the call, its memory lasting to the end of the step.
    DestroyNow(object);
    // Reading the health here relies on its memory outlasting DestroyNow until the step ends;
    // after a Step this reference would dangle.
    EXPECT_TRUE(health.HealthChangeObservers.IsEmpty());
}

TEST_F(Healths, DisablingRefillsToThePresentMaximumAndThenRestoresTheTablesOne) {
    auto& health = BoatWithHealth().Get<Health>();
    // The maximum rises to 150 while the amount stays at 100, and the decrease then leaves 70.
    // Disabling fills to 150 and only afterwards puts back the table's 100.
    health.ModifyMaxHealth(nullptr, 150, false);
    health.Decrease(nullptr, 30);
    health.SetEnabled(false);
    EXPECT_EQ(health.Amount(), 150); // Above the maximum until the next change clamps it.
    EXPECT_EQ(health.Max(), 100);
    // A decrease of 0 still clamps, taking 150 to 100. The result sits at the maximum, so it is a
    // Replenish.
    EXPECT_EQ(health.Decrease(nullptr, 0).healthChangeType, Type::Replenish);
    EXPECT_EQ(health.Amount(), 100);
}

// Connects an event component to a boat's health by hand and lets one listener write down what
// comes out of each stream. No flags are set at the start, so a test chooses its own before it
// runs the changes.
class HealthStreams : public Healths {
protected:
    using Flags = HealthEvents::HealthEventType;

    // Each stream notes the kinds of change it passes.
    struct Heard : Component {
        std::vector<std::string> lines;
    };

    HealthStreams() {
        // The members declared at the end of the class are initialised before this body runs, so
        // both references can be used here.
        events.Object().Get<Health>().HealthChangeObservers.Add(&events, &HealthEvents::OnHealthChange);
        Listen(events.ObserveDamage(), "damage");
        Listen(events.ObserverDeath(), "death");
        Listen(events.ObserverHeal(), "heal");
        Listen(events.ObserverReplenish(), "replenish");
        Listen(events.ObserverRevive(), "revive");
        Listen(events.ObserveMaxChange(), "max");
        // This stream follows the filtered ones, so every change that passes adds two lines: its
        // kind, then the entity.
        events.ObserveEntity().Subscribe(
            &heard, [this](ECS::Entity* entity) { heard.lines.push_back("entity " + entity->Object().name); });
    }

    void Listen(const Observable<HealthChange>& stream, std::string name) {
        stream.Subscribe(&heard, [this, name](const HealthChange&) { heard.lines.push_back(name); });
    }

    // One change of each kind: heal, damage, replenish, death, revive, max change.
    std::vector<std::string> RunThroughEveryKind() {
        heard.lines.clear();
        auto& health = events.Object().Get<Health>();
        // From 100 the amount goes to 50, 60, 100 (cut from 160), 0, 10 and, matched to the
        // maximum, 100 again. Ending full is what lets a test call this several times and get the
        // same kinds.
        health.Decrease(nullptr, 50);
        health.Increase(nullptr, 10);
        health.Increase(nullptr, 100);
        health.Decrease(nullptr, 100);
        health.Increase(nullptr, 10);
        // The maximum is set to the value it already has, and that still counts as a max change.
        health.ModifyMaxHealth(nullptr, 100, true);
        return heard.lines;
    }

    HealthEvents& events = BoatWithHealth().Add<HealthEvents>();
    Heard& heard = SceneObject::Create("Listener").Add<Heard>();
};

TEST_F(HealthStreams, EachStreamPassesItsKindWhileItsFlagOrAllIsSet) {
    events.eventType = Flags::All;
    EXPECT_THAT(RunThroughEveryKind(),
                ElementsAre("damage", "entity Skiff", "heal", "entity Skiff", "replenish", "entity Skiff", "death",
                            "entity Skiff", "revive", "entity Skiff", "max", "entity Skiff"));

    events.eventType = Flags::Damaged;
    EXPECT_THAT(RunThroughEveryKind(), ElementsAre("damage", "entity Skiff"));

    // Every flag but All passes every kind through its own.
    events.eventType = Flags(63);
    // Six kinds at two lines each.
    EXPECT_EQ(RunThroughEveryKind().size(), 12);

    // Flags are read as each change passes.
    events.RemoveEventFlag(Flags(62));
    // Taking 62 from 63 leaves the bit 1, the one that lets heals through.
    EXPECT_THAT(RunThroughEveryKind(), ElementsAre("heal", "entity Skiff"));
    events.AddEventFlag(Flags::Died);
    EXPECT_THAT(RunThroughEveryKind(), ElementsAre("heal", "entity Skiff", "death", "entity Skiff"));
}

TEST_F(HealthStreams, EveryChangeGoesToTheUnfilteredStreamUntilTheComponentEnds) {
    int all = 0;
    events.ObserveAllChanges().Subscribe(&heard, [&] { ++all; });
    RunThroughEveryKind();
    EXPECT_EQ(all, 6);
    // The unfiltered stream heard all six changes, so the silence here comes from the flags and
    // not from a lost connection.
    EXPECT_THAT(heard.lines, IsEmpty()); // No flags are set.

    SceneObject& boat = events.Object();
    events.eventType = Flags::All;
    // Only the event component ends. The boat and its health live on, so the later change is real
    // but no longer reaches any stream.
    Destroy(events);
    Step();
    boat.Get<Health>().Decrease(nullptr, 10);
    EXPECT_EQ(all, 6);
    EXPECT_THAT(heard.lines, IsEmpty());
}

TEST_F(Healths, AttackersAndHealersApplyTheirPowerThroughTheirModifiers) {
    // Each table has a row for its own modifier's kind, not for the target's: the power belongs to
    // whoever applies it.
    auto attackers = std::make_shared<AttackerConfig>(AttackerConfig{{{{sharkKind, 25}}}});
    auto healers = std::make_shared<HealerConfig>(HealerConfig{{{{buoyKind, 25}}}});
    auto& target = BoatWithHealth("Skiff", {0, 0, 0}).Get<Health>();
    SceneObject& shark = SpawnEntity("Shark", sharkKind, {10, 0, 0}, [&](SceneObject& object) {
        object.AddWith<HealthModifer>([&](HealthModifer& jaws) {
            jaws.healthModifierType = HealthModifierType::Attacker;
            jaws.attackerConfig = attackers;
        });
    });
    SceneObject& medic = SpawnEntity("Medic", buoyKind, {-10, 0, 0}, [&](SceneObject& object) {
        object.AddWith<HealthModifer>([&](HealthModifer& kit) {
            kit.healthModifierType = HealthModifierType::Healer;
            kit.healerConfig = healers;
        });
    });

    // Whatever meets either of them is modified, as a scene would wire it.
    std::vector<HealthModResult> results;
    for (SceneObject* modifier : {&shark, &medic})
        ECS::OnEntityTriggerEnterAsObservable(modifier).Subscribe(
            &modifier->Get<HealthModifer>(), [&, modifier](ECS::Entity* entity) {
                // An entity without a health is skipped, and one with a health is modified at
                // once. The result is kept for the checks below.
                entity->GetCompSafe<Health>().Match(
                    [] {}, [&](Health* health) { results.push_back(modifier->Get<HealthModifer>().Modify(*health)); });
            });

    // Both spheres have radius 1, so a distance of 1 makes them overlap, where 10 kept them apart.
    shark.SetPosition({1, 0, 0});
    Step(2);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(target.Amount(), 75);
    EXPECT_EQ(results[0].modifyResults, Type::Damage);
    EXPECT_EQ(results[0].target.Get(), &target);
    EXPECT_EQ(results[0].modifier.Get(), &shark.Get<HealthModifer>());
    // The result names the modifier component, while the health's own record names the entity that
    // owns it.
    EXPECT_EQ(target.LastHealthChange().modifier.Get(), &shark.Get<Boat>());

    shark.SetPosition({10, 0, 0});
    medic.SetPosition({-1, 0, 0});
    Step(2);
    ASSERT_EQ(results.size(), 2);
    // 75 + 25 reaches the maximum, hence Replenish rather than Heal.
    EXPECT_EQ(target.Amount(), 100);
    EXPECT_EQ(results[1].modifyResults, Type::Replenish);

    // The modifiers see the target, or none when the power is read for nobody.
    auto& jaws = shark.Get<HealthModifer>();
    std::vector<bool> sawTarget;
    // A modifier gets the target and the power and has to return both; this one doubles the power
    // and notes whether there was a target.
    jaws.PowerMods.push_back([&](std::pair<Option<ECS::Entity*>, float> pair) {
        sawTarget.push_back(pair.first != None);
        return std::pair(pair.first, pair.second * 2);
    });
    // 25 * 2 = 50. Reading the power directly runs the modifiers too, with no target, which
    // accounts for the first false noted below.
    EXPECT_EQ(jaws.Power(), 50);
    EXPECT_EQ(jaws.Modify(target).modifyResults, Type::Damage);
    EXPECT_EQ(target.Amount(), 50);
    // Even undoubled, 60 exceeds the 50 that the last hit left, so the next one kills.
    jaws.SetPower(60);
    EXPECT_EQ(jaws.Modify(target).modifyResults, Type::Death);
    EXPECT_THAT(sawTarget, ElementsAre(false, true, true));

    // Only what is recorded in Modified counts as a kill.
    int kills = 0;
    jaws.ObserveKilled().Subscribe([&] { ++kills; });
    // The first result is a Damage and adds no kill; the Death set after it adds the one expected.
    jaws.Modified.Set(results[0]);
    jaws.Modified.Set({target, jaws, Type::Death});
    EXPECT_EQ(kills, 1);
}

TEST_F(Healths, DecayOnlyRunsItsTimerDown) {
    auto& decay = BoatWithHealth().Add<HealthDecay>();
    decay.timeElapsed = 0.5f;
    RunFor(1);
    EXPECT_LE(decay.timeElapsed, 0);
    // The timer stops at the first frame that brings it to zero or below. Had it run for the whole
    // second, it would stand near -0.5.
    EXPECT_GT(decay.timeElapsed, -0.02f);
    EXPECT_EQ(decay.Object().Get<Health>().Amount(), 100);
}

} // namespace
