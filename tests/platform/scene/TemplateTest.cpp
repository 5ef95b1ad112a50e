/*
 * Checks templates, whose prototype never wakes, and the copies made from them, which do. A copy
 * takes over the name, placement and active flag that its model has at the time of copying.
 * Templates can also fill a scene, so an additive load is checked here as well, with its report
 * coming after the new objects have woken.
 */
#include "Journal.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Templates : public EngineTest {
protected:
    Templates() { journal.clear(); }
};

Template Buoy() {
    return {"Buoy", [](SceneObject& buoy) { buoy.AddChild("light").Add<Recorder>().label = "light"; }};
}

TEST_F(Templates, ThePrototypeIsInertAndCopiesTakeOverItsNamePlacementAndFlag) {
    const Template buoy = Buoy();
    SceneObject& prototype = buoy.Prototype();
    prototype.name = "Marker";
    prototype.SetLocalPosition({5, 0, 0});
    Step(2);
    EXPECT_THAT(journal, IsEmpty());
    // The prototype is kept out of the scenes, so a search by name must not mistake it for a real
    // object.
    EXPECT_EQ(Scenes::FindByName("Marker"), nullptr);
    EXPECT_FALSE(prototype.FindChild("light")->Get<Recorder>().IsAwake());

    SceneObject& copy = buoy.Instantiate();
    EXPECT_EQ(copy.name, "Marker");
    EXPECT_EQ(copy.Position(), (Vec3{5, 0, 0}));
    EXPECT_THAT(journal, ElementsAre("light wake", "light enable"));

    // A copy of a copy takes over the copy's, and an inactive model gives a copy that has not woken.
    copy.name = "Moved";
    copy.SetActive(false);
    journal.clear();
    // Any object can serve as a model, not just a prototype.
    SceneObject& second = Template::Of(copy).Instantiate();
    EXPECT_EQ(second.name, "Moved");
    EXPECT_FALSE(second.IsActiveSelf());
    EXPECT_THAT(journal, IsEmpty());
    second.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("light wake", "light enable"));
}

TEST_F(Templates, AnAdditiveLoadKeepsTheSceneAndReportsOnceItsObjectsHaveWoken) {
    Scenes::Register("Harbour",
                     [](Scene& scene) { scene.Add("Quay").AddChild("crane").Add<Recorder>().label = "crane"; });
    Scenes::Register("Lighthouse", [](Scene& scene) { scene.Add(Buoy()); });
    Scenes::Load("Harbour");
    Step();
    // The report comes at the end of the step, after the wakes, so the callback can rely on
    // objects that are ready.
    Scenes::LoadAdditive("Lighthouse", [] { journal.push_back("loaded"); });
    Step();
    EXPECT_THAT(journal, ElementsAre("crane wake", "crane enable", "crane start", "crane frame", "crane late",
                                     "light wake", "light enable", "loaded"));
    EXPECT_TRUE(Scenes::IsLoaded("Harbour"));
    EXPECT_TRUE(Scenes::IsLoaded("Lighthouse"));
    EXPECT_EQ(Scenes::ActiveName(), "Harbour");
    EXPECT_FALSE(Scenes::SetActive("Nowhere"));
    EXPECT_TRUE(Scenes::SetActive("Lighthouse"));
    EXPECT_EQ(Scenes::ActiveName(), "Lighthouse");
    EXPECT_TRUE(Scenes::IsLoaded("Harbour"));

    // An unknown name is logged and changes nothing, so the Quay has to survive the step.
    Scenes::Load("Nowhere");
    Step();
    EXPECT_TRUE(Logged("There is no scene named \"Nowhere\""));
    EXPECT_NE(Scenes::FindByName("Quay"), nullptr);
}

TEST_F(Templates, ACopyWhoseSetUpThrowsIsGoneAndTheFailureReachesTheCaller) {
    Handle<SceneObject> copy;
    const auto failingSetUp = [&](SceneObject& made) {
        // Keeps a handle to the half-made copy, the only way to look for it after the throw.
        copy = made;
        throw std::runtime_error("no room on the quay");
    };
    EXPECT_THROW(Buoy().InstantiateWith(failingSetUp), std::runtime_error);
    // Gone by the time the exception arrives, without waiting for a step. Set-up runs before the
    // copy wakes, so its light never shows in the journal.
    EXPECT_FALSE(copy);
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

} // namespace
