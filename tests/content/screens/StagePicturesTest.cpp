#include "content/screens/StagePictures.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace {

class StagePictures : public EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            renderer = &Engine::Get<Renderer>();
        } catch (const std::exception& error) {
            GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
        }
    }

    static Pixel Middle(const Sprite& picture) {
        return picture.texture->At(picture.texture->Width() / 2, picture.texture->Height() / 2);
    }

    Renderer* renderer = nullptr;
};

TEST_F(StagePictures, APictureShowsItsSeaUntilItsStageIsMadeAndAStagePassedByIsMadeWhenItShowsAgain) {
    // The player leafs through three stages faster than their land is made.
    StagePicture("stage_corvale_alt");
    const Sprite passedBy = StagePicture("stage_mediterranean");
    const Sprite last = StagePicture("stage_japan");
    const Pixel sea = Middle(passedBy), lastSea = Middle(last);
    EXPECT_TRUE(StagePicturesPending());

    renderer->Capture();
    EXPECT_FALSE(StagePicturesPending()) << "the last shown is made after the one in hand";
    EXPECT_NE(Middle(last), lastSea);
    EXPECT_EQ(Middle(passedBy), sea) << "nobody waited for it";

    EXPECT_EQ(StagePicture("stage_mediterranean").texture, passedBy.texture);
    EXPECT_TRUE(StagePicturesPending());
    renderer->Capture();
    EXPECT_FALSE(StagePicturesPending());
    EXPECT_NE(Middle(passedBy), sea);
}

} // namespace
