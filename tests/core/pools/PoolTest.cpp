/*
 * Checks pools that keep copies of a template, hand out inactive ones and make more when none is
 * free, and a registry that keeps the pools by template. A copy counts as free while its object is
 * inactive, so activating or disabling objects directly changes what the pool hands out next. The
 * tests compare addresses of components to tell a reused copy from a new one.
 */
#include "core/extensions/SceneObjectExt.h"
#include "core/pools/MasterPool.h"
#include "support/EngineTest.h"

using namespace Qeld;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Flare : Component {
    int wakes = 0;
    // Counting wakes shows whether a copy was really activated and how often.
    void OnWake() override { ++wakes; }
};

class Pools : public EngineTest {
protected:
    static Template FlareTemplate(std::string name = "Flare") {
        return {std::move(name), [](SceneObject& object) { object.Add<Flare>(); }};
    }

    // Without a parent the config holds an empty handle, which ParentObject reports as None.
    static Pooling::Config ConfigOf(const Template& source, int amount, Handle<SceneObject> parent = {}) {
        Pooling::Config config;
        config.parentGO = parent;
        return config.Set(source, amount);
    }

    template <class Range>
    static std::vector<Flare*> All(Range&& flares) {
        std::vector<Flare*> found;
        for (Flare& flare : flares)
            found.push_back(&flare);
        return found;
    }
};

TEST_F(Pools, APoolHandsOutItsLastInactiveCopyAndGrowsWhenAllAreInUse) {
    SceneObject& holder = SceneObject::Create("Flares");
    holder.SetPosition({5, 0, 0});
    const Template flare = FlareTemplate();
    Pooling::Pool<Flare> pool(ConfigOf(flare, 3), holder);

    ASSERT_EQ(pool.Components().size(), 3);
    // Building the pool leaves the template's prototype inactive, so its copies start inactive as
    // well and wake only when they are handed out.
    EXPECT_FALSE(flare.Prototype().IsActiveSelf());
    std::vector<Flare*> copies;
    for (const auto& copy : pool.Components()) {
        copies.push_back(copy.Get());
        EXPECT_EQ(copy->Object().Parent(), &holder);
        EXPECT_EQ(copy->Object().Position(), (Vec3{5, 0, 0}));
        EXPECT_FALSE(copy->Object().IsActiveSelf());
    }

    // The search runs from the back, so the third copy goes first and then the second.
    EXPECT_EQ(&pool.GetAvailable(), copies[2]);
    EXPECT_EQ(&pool.GetAvailable(), copies[1]);
    EXPECT_TRUE(copies[1]->Object().IsActive());
    EXPECT_EQ(copies[1]->wakes, 1);
    // Both listings follow the order of the pool, not the order of handing out, so copies[1] comes
    // before copies[2].
    EXPECT_THAT(All(pool.FromActive()), ElementsAre(copies[1], copies[2]));
    EXPECT_THAT(All(pool.FromInactive()), ElementsAre(copies[0]));

    // This takes copies[0], the last free one, so the next request has to make a fourth, which
    // goes to the end of the list.
    pool.GetAvailable();
    Flare& fourth = pool.GetAvailable();
    EXPECT_EQ(pool.Components().size(), 4);
    EXPECT_EQ(pool.Components().back().Get(), &fourth);
    EXPECT_TRUE(fourth.Object().IsActive());
    EXPECT_EQ(fourth.Object().Parent(), &holder);

    pool.DisableAll();
    EXPECT_THAT(All(pool.FromActive()), IsEmpty());
    EXPECT_EQ(All(pool.FromInactive()).size(), 4);
}

TEST_F(Pools, HandingOutAtAPlacementMovesAReusedCopyOnlyWhenItActivatesIt) {
    SceneObject& holder = SceneObject::Create("Flares");
    Pooling::Pool<Flare> pool(ConfigOf(FlareTemplate(), 2), holder);
    const Quat turned = Quat::Euler(0, 90, 0);

    Flare& lit = pool.GetAvailable(Vec3{1, 2, 3}, turned);
    EXPECT_EQ(lit.Object().Position(), (Vec3{1, 2, 3}));
    EXPECT_NEAR(lit.Object().Rotation().EulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(lit.Object().IsActive());

    Flare& waiting = pool.GetAvailableNoActivate(Vec3{7, 0, 0}, turned);
    // The placement is not applied to a reused copy that stays inactive: it is still at the origin
    // and not at (7, 0, 0). The caller has to place it before activating it.
    EXPECT_EQ(waiting.Object().Position(), Vec3());
    EXPECT_FALSE(waiting.Object().IsActiveSelf());
    // Both copies are now active, which forces the next request to make a new one.
    waiting.Object().SetActive(true);

    // With none free, the new copy is made at the placement, and stays inactive.
    Flare& made = pool.GetAvailableNoActivate(Vec3{7, 0, 0}, turned);
    EXPECT_EQ(pool.Components().size(), 3);
    EXPECT_EQ(made.Object().Position(), (Vec3{7, 0, 0}));
    EXPECT_FALSE(made.Object().IsActiveSelf());
    EXPECT_EQ(made.Object().Parent(), &holder);
}

TEST_F(Pools, APoolWithoutAHolderMakesItsCopiesAtTheOrigin) {
    Pooling::Pool<Flare> pool(ConfigOf(FlareTemplate(), 2), nullptr);
    ASSERT_EQ(pool.Components().size(), 2);
    for (const auto& copy : pool.Components()) {
        EXPECT_EQ(copy->Object().Parent(), nullptr);
        EXPECT_EQ(copy->Object().Position(), Vec3());
    }

    // A template of its own is left as it is.
    const Template lit = FlareTemplate("Lit");
    // The template passed last is used in place of the one in the config. Its copies start active
    // because this prototype was not switched off.
    Pooling::Pool<Flare> other(ConfigOf(FlareTemplate(), 1), nullptr, lit);
    EXPECT_EQ(other.Template(), lit);
    EXPECT_TRUE(other.Components()[0]->Object().IsActive());

    // A template without the component makes copies that cannot be handed out.
    Pooling::Pool<Flare> empty(ConfigOf(Template("Empty", [](SceneObject&) {}), 0), nullptr);
    EXPECT_THROW(empty.GetAvailable(), std::logic_error);
}

TEST_F(Pools, TheRegistryKeepsOnePoolForEachTemplate) {
    Pooling::MasterPool<Flare> registry("AllFlares");
    ASSERT_NE(registry.MasterPoolHolder(), nullptr);
    EXPECT_EQ(registry.MasterPoolHolder()->name, "AllFlares");

    const Template red = FlareTemplate("Red");
    const Template green = FlareTemplate("Green");
    SceneObject& rack = SceneObject::Create("Rack");
    EXPECT_TRUE(ConfigOf(red, 1).ParentObject() == None);

    auto& reds = registry.CreatePool(ConfigOf(red, 2));
    // The template alone is the key. Asking again returns the existing pool and ignores the new
    // amount and parent, so it keeps its 2 copies under the registry's holder.
    EXPECT_EQ(&registry.CreatePool(ConfigOf(red, 5, rack)), &reds);
    EXPECT_EQ(reds.Components().size(), 2);
    EXPECT_EQ(reds.Holder(), registry.MasterPoolHolder());
    EXPECT_EQ(reds.Components()[0]->Object().Parent(), registry.MasterPoolHolder());

    auto& greens = registry.CreatePool(ConfigOf(green, 1, rack));
    EXPECT_NE(&greens, &reds);
    // A parent in the config takes the place of the registry's own holder, which serves only pools
    // without one.
    EXPECT_EQ(greens.Holder(), &rack);
    EXPECT_EQ(greens.Components()[0]->Object().Parent(), &rack);
    // Three requests for two templates leave two pools.
    EXPECT_EQ(registry.Pools().size(), 2);
}

} // namespace
