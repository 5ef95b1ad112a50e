/*
 * Checks which layers of a match touch each other, first as data and then in the simulation. The
 * first test turns rows of expected partners into masks and compares them with the layer table.
 * The second installs that table, places real skins and swimmers, and counts how often a touch is
 * reported.
 */
#include "content/templates/MatchLayers.h"
#include "content/templates/SkinTemplates.h"
#include "content/templates/SwimmerTemplates.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

using namespace MatchLayers;

// One row of expectations: the name shown on failure, the layer, and the full list of layers it
// should meet.
struct Meets {
    const char* collider;
    int layer;
    std::vector<int> others;
};

// What each of the match's colliders meets, and nothing else, so that one touch gives one contact.
const Meets table[] = {
    {"avatar's controller", avatar, {wall, bonusBoatAvoidance}},
    {"boat hull", boatHull, {pickUp, boatHull, sharkMouth, bonusBoat, radar}},
    {"shark mouth", sharkMouth, {pickUp, boatHull, bonusBoat}},
    {"shark body", sharkBody, {projectile, radar}},
    {"radar", radar, {pickUp, boatHull, sharkBody, openingShark, bonusBoat}},
    {"pickup", pickUp, {boatHull, sharkMouth, radar}},
    {"opening shark", openingShark, {projectile, radar}},
    {"bonus boat", bonusBoat, {boatHull, sharkMouth, radar, waypoint}},
};

TEST(MatchLayerTable, EachColliderMeetsExactlyWhatItIsFor) {
    const LayerTable layers = Table();
    for (const Meets& row : table) {
        LayerMask expected = 0;
        for (int other : row.others)
            expected |= MaskOf(other);
        // The masks have to be equal, so a partner too many fails just like one that is missing.
        // For the pickup row, three bits are expected: boat hull, shark mouth and radar.
        EXPECT_EQ(layers.MetBy(row.layer), expected) << row.collider;
    }
}

// Counts the touches that its object hears.
class Touches : public Component {
public:
    int count = 0;
    void OnTriggerBegin(Collider&) override { ++count; }
};

class MatchContacts : public EngineTest {
protected:
    MatchContacts() { Physics::SetLayerTable(Table()); }

    Touches& SwimmerAt(Vec3 at) {
        SceneObject& swimmer = SwimmerTemplates::All().front().Instantiate(at);
        // Added to this copy alone, so the shared template stays unchanged and the two swimmers
        // count separately.
        return swimmer.Add<Touches>();
    }
};

TEST_F(MatchContacts, ASwimmerInsideABoatOrUnderAMouthIsTouchedOnce) {
    SkinTemplates::Named("models/boats/RedFishingBoat").Instantiate({0, 0, 0});
    Touches& byBoat = SwimmerAt({0, 0, 4});
    // Mordax at its first size: the mouth reaches past the snout, the body lies behind it.
    SceneObject& shark = SkinTemplates::Named("models/sharks/Mordax").Instantiate({200, 0, 0});
    shark.SetLocalScale(20);
    // Comes to 11.2 units ahead of the shark's origin, with the same scale of 20 that is set
    // above.
    Touches& byMouth = SwimmerAt(shark.Position() + Vec3{0, 0, 1.4f * 20 * 0.4f});
    Step(2);
    // One touch after two steps: a contact that goes on is not reported as a new one, and no
    // second collider of the skin adds its own.
    EXPECT_EQ(byBoat.count, 1);
    EXPECT_EQ(byMouth.count, 1);
}

} // namespace
