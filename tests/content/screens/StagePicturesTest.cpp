/*
 * Checks when a stage picture gets its land, by comparing its middle pixel before and after a
 * capture. A request makes a picture pending, a capture does the waiting work, and a picture
 * passed over has to be asked for again.
 */
#include "content/screens/StagePictures.h"
#include "platform/render/RenderTest.h"

namespace {

class StagePictures : public RenderTest {
protected:
    static Pixel Middle(const Sprite& picture) {
        return picture.texture->At(picture.texture->Width() / 2, picture.texture->Height() / 2);
    }
};

TEST_F(StagePictures, APictureShowsItsSeaUntilItsStageIsMadeAndAStagePassedByIsMadeWhenItShowsAgain) {
    // The player leafs through three stages faster than their land is made.
    StagePicture("stage_corvale_alt");
    const Sprite passedBy = StagePicture("stage_mediterranean");
    // Neither sprite is fetched again before its pixel is compared: the land is drawn into the
    // texture the sprite already holds.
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
