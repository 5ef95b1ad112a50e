#include "RunSeaPhotos.h"

#include "content/templates/HunterTemplates.h"

namespace {

// The hunters and their shots on the open sea, as the run's camera sees them. Set MORDAX_MATCH_SHOTS to a folder to
// keep the picture.
class HunterPhotos : public RunSeaPhotos {};

TEST_F(HunterPhotos, TheThreeHuntersAndBothShotsStandOutFromTheSea) {
    if (!renderer)
        GTEST_SKIP() << "no renderer";
    const struct {
        const char* name;
        Vec3 at;
    } shown[] = {{"run/hunters/FishingBoat", {-35, 0, 20}},
                 {"run/hunters/PoliceBoat", {0, 0, 20}},
                 {"run/hunters/Battleship", {40, 0, 15}},
                 {"run/bullets/StraightShot", {-20, 2, -15}},
                 {"run/bullets/HomingShot", {15, 2, -15}}};
    // Held over the sea, rather than following a shark.
    follow->SetEnabled(false);
    camera->SetPosition({0, 100, -60});
    camera->SetRotation(Quat::Euler(57, 0, 0));
    std::vector<Vec3> places;
    for (const auto& [name, at] : shown) {
        // With no water to drive on, the hunters hold still for the picture.
        SceneObject& copy = HunterTemplates::Named(name).Instantiate();
        copy.SetPosition(at);
        places.push_back(at);
    }
    Step(20);
    const auto picture = Shoot("run-hunters");
    const Color sea = At(*picture, {0, 0, -40});
    for (const Vec3& place : places)
        EXPECT_GT(Difference(At(*picture, place + Vec3{0, 1.5f, 0}), sea), 0.2f) << place.x;
}

} // namespace
