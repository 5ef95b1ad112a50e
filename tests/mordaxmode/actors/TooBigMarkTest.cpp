#include "SharkFixture.h"

#include "mordaxmode/actors/TooBigMark.h"

namespace {

using TooBigMarks = SharkFixture;

// A pickup carrying a mark for `requirement`, as the stage's templates give one.
TooBigMark& MarkedPickUp(int32_t requirement) {
    SceneObject& root = SceneObject::Create("marked");
    SceneObject& ring = root.AddChild("tooBig");
    return root.AddWith<TooBigMark>([&](TooBigMark& mark) {
        mark.mark = ring;
        mark.levelRequirement = requirement;
    });
}

TEST_F(TooBigMarks, ShowWhileTheSharkIsTooSmallAndGoAsItGrows) {
    Player& shark = MakeShark();
    TooBigMark& boat = MarkedPickUp(1);
    TooBigMark& tower = MarkedPickUp(2);
    Step();
    EXPECT_TRUE(boat.mark->IsActiveSelf());
    EXPECT_TRUE(tower.mark->IsActiveSelf());

    shark.Grow(100, false);
    EXPECT_FALSE(boat.mark->IsActiveSelf());
    EXPECT_TRUE(tower.mark->IsActiveSelf());

    // What comes out of a pool after the level-up knows it too.
    TooBigMark& late = MarkedPickUp(1);
    late.Object().SetActive(false);
    late.mark->SetActive(true);
    late.Object().SetActive(true);
    EXPECT_FALSE(late.mark->IsActiveSelf());
}

} // namespace
