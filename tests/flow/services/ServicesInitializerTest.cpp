/*
 * Runs ServicesInitializer through scene loads and reads the result back from the static getters
 * of Service. A test registers scenes whose initializer holds a list of templates, loads one and
 * steps twice; by then the initializer's own object must be gone and a root named "Services" must
 * hold one child for each non-empty template. The getters then show which component was found for
 * each service. The last test skips the initializer and sets a service directly.
 */
#include "flow/services/ServicesInitializer.h"

#include "flow/services/Service.h"
#include "meta/services/SupportInstall.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AttributionService.h"
#include "support/EngineTest.h"

class ServicesInitializerTest : public EngineTest {
protected:
    static void AddInitializer(Scene& scene, std::vector<Template> services) {
        scene.Add("ServicesInitializer").AddWith<ServicesInitializer>([&](ServicesInitializer& initializer) {
            initializer.standaloneServices = std::move(services);
        });
    }

    // Counts instead of finding the first match, so that a second "Services" root left by a later
    // scene shows up as 2.
    static int CountRootsNamed(std::string_view name) {
        int count = 0;
        for (SceneObject* root : Scenes::Roots())
            count += root->name == name;
        return count;
    }

    // As a service's template carries its component, on the root or deeper down.
    static Template Carrying(std::string name, Template::Recipe recipe) { return {std::move(name), std::move(recipe)}; }
};

TEST_F(ServicesInitializerTest, BuildsTheServicesOnceAcrossScenesAndEveryInitializerRemovesItself) {
    const Template support = Carrying("SupportInstall", [](SceneObject& root) { root.Add<SupportInstall>(); });
    for (const char* name : {"First", "Second", "Third"})
        Scenes::Register(name, [=](Scene& scene) { AddInitializer(scene, {support}); });

    for (const char* name : {"First", "Second", "Third"}) {
        Scenes::Load(name);
        // The checks below hold only after these steps: the services are built and the
        // initializer's object is gone from the roots by then.
        Step(2);
        EXPECT_EQ(CountRootsNamed("Services"), 1) << name;
        EXPECT_EQ(CountRootsNamed("ServicesInitializer"), 0) << name;
        ASSERT_NE(Service::GetSupportInstall(), nullptr) << name;
        EXPECT_EQ(Service::GetSupportInstall()->Object().Parent()->name, "Services");
    }
    // Still one child after three loads; an initializer that built again under the same root would
    // leave 2 or 3.
    EXPECT_EQ(Scenes::FindByName("Services")->ChildCount(), 1);
}

TEST_F(ServicesInitializerTest, BuildsInListOrderPastEmptyEntriesAndWarnsOfWhatIsMissing) {
    const Template attribution = Carrying("Attribution", [](SceneObject& root) { root.Add<Attribution>(); });
    const Template support = Carrying("Support", [](SceneObject& root) {
        root.AddChild("Inner").Add<SupportInstall>(); // Found among the children too.
    });
    // The empty entry in the middle must add no child, so Support ends up at index 1, not 2.
    Scenes::Register("Boot", [=](Scene& scene) { AddInitializer(scene, {attribution, {}, support}); });
    Scenes::Load("Boot");
    Step(2);

    SceneObject* services = Scenes::FindByName("Services");
    ASSERT_NE(services, nullptr);
    ASSERT_EQ(services->ChildCount(), 2);
    EXPECT_EQ(services->Child(0).name, "Attribution");
    EXPECT_EQ(services->Child(1).name, "Support");
    EXPECT_NE(Service::GetAttribution(), nullptr);
    EXPECT_NE(Service::GetSupportInstall(), nullptr);
    EXPECT_EQ(Service::GetAttributionPurchase(), nullptr);
    EXPECT_EQ(Service::GetAudioManager(), nullptr);
    EXPECT_TRUE(Logged("Service AudioManager was not found"));
    EXPECT_TRUE(Logged("Service AttributionPurchase was not found"));
    // This text is not part of the AttributionPurchase warning expected above, so that warning
    // can't be mistaken for it.
    EXPECT_FALSE(Logged("Service Attribution was not found"));
}

TEST_F(ServicesInitializerTest, TheEarlierOfTwoCarriersWinsAndInactiveChildrenAreSkipped) {
    const Template hidden = Carrying("Hidden", [](SceneObject& root) {
        SceneObject& inner = root.AddChild("Inner");
        inner.Add<SupportInstall>();
        inner.SetActive(false);
    });
    const Template first = Carrying("First", [](SceneObject& root) { root.Add<SupportInstall>(); });
    const Template second = Carrying("Second", [](SceneObject& root) { root.Add<SupportInstall>(); });
    // The hidden carrier stands first on purpose: if inactive children were searched, its
    // component would win over First.
    Scenes::Register("Boot", [=](Scene& scene) { AddInitializer(scene, {hidden, first, second}); });
    Scenes::Load("Boot");
    Step(2);

    ASSERT_NE(Service::GetSupportInstall(), nullptr);
    // The name tells the three carriers apart: "Inner" would mean the inactive one was taken,
    // "Second" that the later one won.
    EXPECT_EQ(Service::GetSupportInstall()->Object().name, "First");
}

TEST_F(ServicesInitializerTest, ANewProcessBuildsAgainWithAnEmptyLocator) {
    const Template support = Carrying("SupportInstall", [](SceneObject& root) { root.Add<SupportInstall>(); });
    Scenes::Register("Boot", [=](Scene& scene) { AddInitializer(scene, {support}); });
    Scenes::Load("Boot");
    Step(2);
    // Without a service found here, the null after the restart would prove nothing.
    ASSERT_NE(Service::GetSupportInstall(), nullptr);

    Restart();
    // The flag is static and outlives any scene, so it has to be cleared together with the
    // locator.
    EXPECT_FALSE(ServicesInitializer::didInit);
    EXPECT_EQ(Service::GetSupportInstall(), nullptr);
}

TEST_F(ServicesInitializerTest, SwappingSetsOnlyThePropertiesOfThatType) {
    SceneObject& object = Spawn("Replacement", [](SceneObject& root) { root.Add<SupportInstall>(); });
    Service::SwapService<SupportInstall>(object.Get<SupportInstall>());
    // Compares addresses: the getter must return this very component, not just one of its type.
    EXPECT_EQ(Service::GetSupportInstall(), &object.Get<SupportInstall>());
    EXPECT_EQ(Service::GetAttribution(), nullptr);
}
