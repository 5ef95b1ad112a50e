/*
 * Checks that a picture registered by name is made at its first load and kept until it is
 * released, that shared objects are kept under their type and name together, and that Restart
 * drops the registrations. A counter in the maker and comparisons of pointers tell reuse from a
 * second making.
 */
#include "platform/render/Resources.h"
#include "platform/render/Material.h"
#include "support/EngineTest.h"

using Resources_ = EngineTest;

TEST_F(Resources_, APictureIsMadeOnceUntilItIsReleased) {
    int made = 0;
    Resources::Register("ui/badge", [&] {
        ++made;
        return Sprite::Whole(std::make_shared<Texture>(8, 4));
    });
    EXPECT_FALSE(Resources::LoadSprite("ui/unknown"));
    EXPECT_EQ(Resources::LoadTexture("ui/unknown"), nullptr);
    EXPECT_EQ(made, 0); // Nothing is made before it is asked for.

    const Sprite first = Resources::LoadSprite("ui/badge");
    EXPECT_EQ(Resources::LoadTexture("ui/badge"), first.texture);
    EXPECT_EQ(first.region, (Rect{{0, 0}, {8, 4}}));
    EXPECT_EQ(made, 1);

    Resources::Release("ui/badge");
    // `first` still holds the old texture, so a new one cannot be given the same address and pass
    // for it.
    EXPECT_NE(Resources::LoadTexture("ui/badge"), first.texture);
    EXPECT_EQ(made, 2);
}

TEST_F(Resources_, SharedThingsAreKeptByTypeAndName) {
    const auto a = Resources::Shared("sand", [] { return std::make_shared<Texture>(2, 2); });
    // The second maker is not used: the name already has a Texture, so the width stays 2, not 3.
    const auto b = Resources::Shared("sand", [] { return std::make_shared<Texture>(3, 3); });
    const auto other = Resources::Shared("sand", [] { return std::make_shared<Material>(); });
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->Width(), 2);
    EXPECT_NE(other, nullptr);
    EXPECT_EQ(Resources::Disc(), Resources::Disc());
    EXPECT_EQ(Resources::Disc()->At(32, 32).a, 255);
    EXPECT_EQ(Resources::Disc()->At(0, 0).a, 0);
}

TEST_F(Resources_, AFreshGameStartsWithoutTheLastOnesPictures) {
    Resources::Register("ui/badge", [] { return Sprite::Whole(std::make_shared<Texture>(8, 4)); });
    Restart();
    EXPECT_FALSE(Resources::LoadSprite("ui/badge"));
}
