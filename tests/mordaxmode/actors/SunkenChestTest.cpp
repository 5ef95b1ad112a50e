/*
 * Checks when a sunken chest can be taken, what taking it stores for the lobby and how it scales
 * with the shark. Reset brings the chest up; the tests then run time and let the shark swim
 * through it. Results are read from the recorded events and from the stored preferences, where the
 * opening time is kept as ticks in a string.
 */
#include "mordaxmode/actors/SunkenChest.h"
#include "core/settings/Prefs.h"
#include "mordaxmode/RunTest.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "platform/animation/Animator.h"

namespace {

class SunkenChestTest : public RunTest {
protected:
    SunkenChestTest() {
        // A fixed date makes the stored opening time predictable.
        Calendar::Set(DateTime(2030, 1, 5, 10, 0));
        SceneObject& root = Template("SunkenChest", [](SceneObject& chest) {
                                // The trigger starts disabled and the model hidden, so nothing can
                                // be taken until Reset has been called and time has passed.
                                AddTrigger<BoxCollider>(chest, RunLayers::chest, Vec3{4, 4, 4}).SetEnabled(false);
                                SceneObject& model = chest.AddChild("model");
                                model.SetActive(false);
                                chest.Add<Animator>();
                                chest.AddWith<SunkenChest>([&](SunkenChest& made) {
                                    made.model = model;
                                    // This is the sole entry, so whichever way a chest is picked,
                                    // it is the one of 30 minutes.
                                    made.sunkenChestConfig = std::make_shared<const SunkenChestConfig>(
                                        SunkenChestConfig{{{3, {"Half hour", 30}}}});
                                });
                            }).Instantiate({0, 0, 0});
        chest = &root.Get<SunkenChest>();
        Step(); // it starts
    }

    // The shark comes from afar onto the chest.
    void SharkSwimsThrough() {
        shark.Object().SetPosition({0, 0, 0});
        Step(2);
        // Leaving at the end makes the next call a new entry into the trigger instead of a
        // continued overlap.
        shark.Object().SetPosition({500, 0, 0});
        Step();
    }

    bool IsShown() const { return chest->model->IsActiveSelf(); }

    Player& shark = MakeShark({500, 0, 0});
    SunkenChest* chest = nullptr;
    std::shared_ptr<std::vector<GameEvents::SunkenChest>> found = Heard<GameEvents::SunkenChest>();
};

TEST_F(SunkenChestTest, CanBeTakenOnlyFromTwoToSixSecondsAfterItComesUp) {
    chest->Reset();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(chest->animator->IsTriggerSet("Reset"));
    RunFor(1.8);
    SharkSwimsThrough();
    EXPECT_TRUE(found->empty()) << "too early";
    // With the 1.8 s before it this makes 6.1 s, just past the end of the six-second window.
    RunFor(4.3);
    EXPECT_FALSE(IsShown()) << "gone after its lifetime";
    SharkSwimsThrough();
    EXPECT_TRUE(found->empty()) << "too late";
    EXPECT_FALSE(Prefs::HasKey(SunkenChest::unlockKey));
}

TEST_F(SunkenChestTest, TakenItStoresWhenTheLobbyMayOpenItAndGoes) {
    // A flag left from an earlier chest; taking the new one has to delete it.
    Prefs::SetBool(SunkenChest::lobbyAnimKey, true);
    chest->Reset();
    RunFor(2.2);
    // Only the shark takes it.
    SceneObject& boat = SceneObject::Create("boat");
    AddTrigger<SphereCollider>(boat, RunLayers::sharkHitBox, 1.0f);
    Step(2);
    EXPECT_TRUE(found->empty());

    // Set back to 10:00 so that the time already run does not shift the expected opening.
    Calendar::Set(DateTime(2030, 1, 5, 10, 0));
    SharkSwimsThrough();
    EXPECT_EQ(found->size(), 1u);
    // Taken at 10:00, give or take the frames of the swim, a chest of half an hour opens at 10:30, to the millisecond.
    const int64_t unlock = std::stoll(Prefs::GetString(SunkenChest::unlockKey));
    const int64_t halfPastTen = DateTime(2030, 1, 5, 10, 30).Ticks();
    // A tick is 100 ns: 1'000'000 ticks are 0.1 s, and 10'000 are the one millisecond to which the
    // stored value is cut.
    EXPECT_GE(unlock, halfPastTen);
    EXPECT_LT(unlock, halfPastTen + 1'000'000) << "within a tenth of a second";
    EXPECT_EQ(unlock % 10'000, 0);
    EXPECT_FALSE(Prefs::HasKey(SunkenChest::lobbyAnimKey)) << "the lobby plays the new chest's arrival";
    EXPECT_FALSE(chest->Object().IsActiveSelf());
}

TEST_F(SunkenChestTest, IsHalfTheSharksSize) {
    GameEvents::Publish(MordaxModeEvents::LevelUp{.oldSize = 2, .newSize = 3});
    GameEvents::Publish(MordaxModeEvents::LevelUp{.oldSize = 3, .newSize = 4});
    // The newest size counts: 4 / 2 gives a scale of 2.
    EXPECT_EQ(chest->Object().LocalScale(), Vec3::one * 2);
}

} // namespace
