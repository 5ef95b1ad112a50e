/*
 * Checks how modifiers are folded over a value and how a tally turns handled entities into a
 * running total. The tally looks up the kind's value, passes it through its modifiers and adds the
 * result, and subscribers then hear the new total.
 */
#include "Entities.h"
#include "core/entities/Skills.h"

using namespace Qeld;
using namespace EntityFixtures;
using testing::ElementsAre;

namespace {

TEST(Skills, ModifiersApplyInTheOrderTheyWereAdded) {
    const auto addOne = [](int v) { return v + 1; };
    const auto twice = [](int v) { return v * 2; };
    EXPECT_EQ(Skills::ApplyMods<int>({}, 3), 3);
    // (3 + 1) * 2 = 8, while the other order gives 3 * 2 + 1 = 7.
    EXPECT_EQ(Skills::ApplyMods<int>({addOne, twice}, 3), 8);
    EXPECT_EQ(Skills::ApplyMods<int>({twice, addOne}, 3), 7);
    EXPECT_THROW(Skills::ApplyMods<int>({addOne, [](int) -> int { throw std::runtime_error("broken"); }}, 3),
                 std::runtime_error);
}

class Stats : public EngineTest {
protected:
    Stats() {
        auto table = std::make_shared<TallyValues>();
        table->Values = {{boatKind, 10}};
        tally = &SpawnEntity("Counter", buoyKind, {50, 0, 0}, [&](SceneObject& object) {
                     object.Add<Tally>().config = table;
                 }).Get<Tally>();
        // Subscribing reports the present total at once, so each expected list starts with 0.
        tally->AmountChanged().Subscribe([this](float total) { totals.push_back(total); });
    }

    ECS::Entity& Entity(ECS::EntityId kind) { return SpawnEntity("Entity", kind, {}).Get<Boat>(); }

    Tally* tally = nullptr;
    std::vector<float> totals;
};

TEST_F(Stats, ATallyAddsTheValueOfEachKindItKnows) {
    for (int i = 0; i < 3; ++i)
        tally->Handle(Entity(boatKind));
    tally->Handle(Entity(sharkKind)); // No row: nobody hears of it.
    EXPECT_THAT(totals, ElementsAre(0, 10, 20, 30));
}

TEST_F(Stats, ModifiersChangeOnlyTheValueAndAFailingOneChangesNothing) {
    ECS::Entity& shark = Entity(sharkKind);
    // The modifier swaps the entity for a shark, which has no row, and halves the value. The
    // totals still rise by 10 / 2 = 5, so the value was looked up for the boat before the
    // modifiers ran.
    tally->CollectionMods.push_back(
        [&](StatCollection::Pair pair) { return StatCollection::Pair(&shark, pair.second / 2); });
    for (int i = 0; i < 3; ++i)
        tally->Handle(Entity(boatKind));
    EXPECT_THAT(totals, ElementsAre(0, 5, 10, 15));

    tally->CollectionMods.push_back(
        [](StatCollection::Pair) -> StatCollection::Pair { throw std::runtime_error("x"); });
    // The exception reaches whoever called Handle, and the total stays as it was.
    EXPECT_THROW(tally->Handle(Entity(boatKind)), std::runtime_error);
    EXPECT_EQ(totals.back(), 15);
}

} // namespace
