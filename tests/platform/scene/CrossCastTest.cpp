/*
 * Checks that CrossCast finds an interface by the real type of a component, gives null where that
 * type lacks it, and says the same when asked again.
 */
#include "platform/scene/CrossCast.h"
#include "support/EngineTest.h"

namespace {

struct Named {
    virtual ~Named() = default;
    virtual std::string Name() const = 0;
};

struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};

// The interfaces lie at different places within each type.
struct Plain final : Component {};
struct Tagged final : Component, Named {
    std::string tag;
    std::string Name() const override { return tag; }
};
// Counted stands before Component here, so the way from the Component to Named differs from the
// one in Tagged.
struct Both final : Counted, Component, Named {
    std::string Name() const override { return "both"; }
};

class CrossCasts : public EngineTest {};

TEST_F(CrossCasts, FindTheInterfaceOfEveryObjectOfAType) {
    SceneObject& object = SceneObject::Create("holder");
    Plain& plain = object.Add<Plain>();
    Tagged& first = object.Add<Tagged>();
    // Two objects of one type: if a pointer were remembered for the type rather than a distance,
    // the second would answer with the first one's name.
    Tagged& second = object.Add<Tagged>();
    Both& both = object.Add<Both>();
    first.tag = "first";
    second.tag = "second";
    for (int round = 0; round < 2; ++round) { // The second round goes by what the first learnt.
        EXPECT_EQ(CrossCast<Named>(&plain), nullptr);
        EXPECT_EQ(CrossCast<Named>(&first), static_cast<Named*>(&first));
        EXPECT_EQ(CrossCast<Named>(&second)->Name(), "second");
        EXPECT_EQ(CrossCast<Named>(&both), static_cast<Named*>(&both));
        EXPECT_EQ(CrossCast<Counted>(&both), static_cast<Counted*>(&both));
        EXPECT_EQ(CrossCast<Counted>(&first), nullptr);
    }
}

} // namespace
