/*
 * Checks a pool that makes copies of templates in advance, hands out the first free copy meeting a
 * condition, and makes another when none does. The callback given to the pool sets each copy's
 * kind from its object's name, and the conditions then select by that kind. A copy is free while
 * it is inactive, so the tests return one by deactivating its object. The pool's contents are
 * compared as a list of short strings, which shows order, use and destroyed copies together.
 */
#include "core/pools/Pooler.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Buoy : Component {
    std::string kind; // what a caller's condition tells copies apart by
};

class PoolerTest : public EngineTest {
protected:
    static Template BuoyTemplate(std::string name) {
        return {std::move(name), [](SceneObject& object) { object.Add<Buoy>(); }};
    }
    // Sets the kind from the object's name, as an id would be.
    static void Name(SceneObject& copy) { copy.Get<Buoy>().kind = copy.name; }
    // The wanted text is moved into the returned condition, which therefore stays valid after this
    // call ends.
    static auto Kind(std::string wanted) {
        return [wanted = std::move(wanted)](Buoy& buoy) { return buoy.kind == wanted; };
    }

    // Writes a free red copy as "Red-", one in use as "Red+", and an emptied handle as "gone"
    // without following it.
    static std::vector<std::string> Kinds(Pooling::Pooler<Buoy>& pool) {
        std::vector<std::string> kinds;
        for (const Handle<Buoy>& buoy : pool.GetEntirePool())
            kinds.push_back(buoy ? buoy->kind + (buoy->Object().IsActiveSelf() ? "+" : "-") : "gone");
        return kinds;
    }

    const Template red = BuoyTemplate("Red");
    const Template green = BuoyTemplate("Green");
};

TEST_F(PoolerTest, HandsOutTheFirstFreeMatchingCopyAndGrowsFromTheNamedTemplate) {
    // Set before the pool is built, because the copies take their place from the prototype at that
    // time.
    red.Prototype().SetLocalPosition({4, 0, 2});
    Pooling::Pooler<Buoy> pool({red, green}, 3, Name);
    EXPECT_THAT(Kinds(pool), ElementsAre("Red-", "Red-", "Red-", "Green-", "Green-", "Green-"));
    EXPECT_EQ(pool.GetEntirePool()[0]->Object().Position(), (Vec3{4, 0, 2}));
    EXPECT_EQ(pool.GetEntirePool()[0]->Object().Parent(), nullptr);

    // Free reds come first, but the condition passes them over.
    Buoy& firstGreen = pool.GetAvailable(Kind("Green"), green);
    EXPECT_EQ(&firstGreen, pool.GetEntirePool()[3].Get());
    EXPECT_TRUE(firstGreen.Object().IsActive());

    // Uses up the greens at places 4 and 5, place 3 being taken already.
    for (int i = 0; i < 2; ++i)
        pool.GetAvailable(Kind("Green"), green);
    // Every green is in use: a new one is made and kept.
    Buoy& extra = pool.GetAvailable(Kind("Green"), green);
    EXPECT_EQ(&extra, pool.GetEntirePool().back().Get());
    EXPECT_THAT(Kinds(pool), ElementsAre("Red-", "Red-", "Red-", "Green+", "Green+", "Green+", "Green+"));

    // Asked to stay inactive, a found copy and a new one both do.
    EXPECT_FALSE(pool.GetAvailable(Kind("Red"), red, true).Object().IsActiveSelf());
    EXPECT_FALSE(pool.GetAvailable(Kind("Blue"), BuoyTemplate("Blue"), true).Object().IsActiveSelf());
    // Six made at the start, one extra green and one blue; the red was found, not made.
    EXPECT_EQ(pool.GetEntirePool().size(), 8);

    // Deactivating a copy hands it back, as it was left.
    firstGreen.Object().SetLocalScale(3);
    firstGreen.Object().SetActive(false);
    EXPECT_EQ(&pool.GetAvailable(Kind("Green"), green), &firstGreen);
    EXPECT_EQ(firstGreen.Object().LocalScale(), Vec3::one * 3);
}

TEST_F(PoolerTest, PassesOverCopiesDestroyedElsewhereAndKeepsTheirPlace) {
    Pooling::Pooler<Buoy> pool({red}, 2, Name);
    DestroyNow(pool.GetEntirePool()[0]->Object());
    EXPECT_EQ(&pool.GetAvailable(Kind("Red"), red), pool.GetEntirePool()[1].Get());
    EXPECT_THAT(Kinds(pool), ElementsAre("gone", "Red+"));
    EXPECT_EQ(pool.ToString(), "object = missing\nobject = Red\n");

    // The one live copy is in use, so a new one goes at the end and the destroyed one's place
    // stays empty.
    pool.GetAvailable(Kind("Red"), red);
    EXPECT_THAT(Kinds(pool), ElementsAre("gone", "Red+", "Red+"));
}

TEST_F(PoolerTest, ItsListIsLiveAndItemsCanBeAddedAndRemoved) {
    Pooling::Pooler<Buoy> pool({red}, 2, Name);
    Buoy& first = *pool.GetEntirePool()[0];
    pool.RemoveFromPool(first);
    // Removing an item that is no longer in the pool changes nothing.
    pool.RemoveFromPool(first);
    EXPECT_EQ(pool.GetEntirePool().size(), 1);
    pool.AddToPool(first);
    // The list is now the other copy, then the first; erasing through the returned list alters the
    // pool itself.
    pool.GetEntirePool().erase(pool.GetEntirePool().begin());
    EXPECT_THAT(pool.GetEntirePool(), ElementsAre(Handle<Buoy>(first)));
    EXPECT_EQ(Pooling::Pooler<Buoy>().ToString(), "");
}

TEST_F(PoolerTest, PoolsBareObjectsAndRefusesATemplateWithoutTheItem) {
    Pooling::Pooler<SceneObject> splashes({Template("Splash", [](SceneObject&) {})}, 2);
    // The empty template is never needed here, since a free copy meets the condition.
    SceneObject& splash = splashes.GetAvailable([](SceneObject&) { return true; }, Template());
    EXPECT_EQ(&splash, splashes.GetEntirePool()[0].Get());
    EXPECT_EQ(Pooling::Pooler<SceneObject>({red}, 0).GetEntirePool().size(), 0);

    const Template bare("Bare", [](SceneObject&) {});
    EXPECT_THROW(Pooling::Pooler<Buoy>({bare}, 1), std::logic_error);
    Pooling::Pooler<Buoy> pool;
    EXPECT_THROW(pool.GetAvailable(Kind("Bare"), bare), std::logic_error);
    // The refused copy left no entry behind.
    EXPECT_TRUE(pool.GetEntirePool().empty());
}

} // namespace
