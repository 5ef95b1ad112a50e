/*
 * Checks that a background loader turns the screen's aspect class into a resource path, shows the
 * picture found there and lets it go again. The fixture fixes the screen at 1080 x 1920 and
 * registers one sprite under a path ending in _16x9, so a load succeeds when the base path and the
 * class join to exactly that path. The registered maker raises a counter, which tells a picture
 * made anew from one still held.
 */
#include "ui/display/BackgroundImageLoader.h"

#include "platform/device/Screen.h"
#include "platform/render/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "support/EngineTest.h"

class BackgroundImageLoaderTest : public EngineTest {
protected:
    BackgroundImageLoaderTest() {
        Engine::Get<Screen>() = {.width = 1080, .height = 1920};
        Resources::Register("Backgrounds/Lobby_16x9", [this] {
            ++made;
            return Sprite::Whole(std::make_shared<Texture>(9, 16));
        });
    }

    BackgroundImageLoader& Loader(bool isTexture, std::string base = "Backgrounds/Lobby") {
        return Spawn("Background",
                     [=](SceneObject& root) {
                         auto& loader = root.Add<BackgroundImageLoader>();
                         loader.screenHolder = root.Add<ImageWidget>();
                         loader.baseResourcesPath = base;
                         loader.isTexture = isTexture;
                         loader.loadOnStart = true;
                         loader.unloadOnDisable = true;
                     })
            .Get<BackgroundImageLoader>();
    }

    int made = 0;
};

TEST_F(BackgroundImageLoaderTest, ShowsThePictureForTheScreensClassAndLetsItGoWhenHidden) {
    BackgroundImageLoader& loader = Loader(false);
    Step();
    EXPECT_EQ(loader.devicePostfix, AspectRatio::_16x9);
    ASSERT_TRUE(loader.currentScreen);
    EXPECT_EQ(loader.screenHolder->sprite, loader.currentScreen);

    loader.Object().SetActive(false);
    EXPECT_FALSE(loader.currentScreen);
    EXPECT_FALSE(loader.screenHolder->sprite);

    // Released, so showing it again makes it anew.
    loader.Object().SetActive(true);
    loader.Load();
    // The first load made one picture and the second made another; had the loader kept its picture
    // through the hiding, the count would still be 1.
    EXPECT_EQ(made, 2);
}

TEST_F(BackgroundImageLoaderTest, ATexturePictureIsPinnedAtItsCornerAndAMissingOneWarns) {
    BackgroundImageLoader& loader = Loader(true);
    Step();
    ASSERT_TRUE(loader.currentScreen);
    EXPECT_EQ(loader.currentScreen.pivot, Vec2(0, 0));
    EXPECT_EQ(loader.currentScreen.region.Size(), Vec2(9, 16));

    // Nothing is registered under this base path, so the load finds no picture and the warning
    // names the full path, with the postfix added.
    BackgroundImageLoader& missing = Loader(true, "Backgrounds/Shop");
    Step();
    EXPECT_FALSE(missing.currentScreen);
    EXPECT_TRUE(Logged("Could not find texture at path : Backgrounds/Shop_16x9"));
}

TEST_F(BackgroundImageLoaderTest, ADelayedUnloadShowsTheObjectAndWaitsInGameTime) {
    BackgroundImageLoader& loader = Loader(false);
    Step();
    loader.Object().SetActive(false);
    loader.Load();
    loader.UnloadDelayed(1);
    EXPECT_TRUE(loader.Object().IsActive());
    // The delay is 1 s: at 0.9 s the picture must still be there, and at 1.1 s it must be gone,
    // which leaves a margin of 0.1 s on both sides for frame steps.
    RunFor(0.9);
    EXPECT_TRUE(loader.currentScreen);
    RunFor(0.2);
    EXPECT_FALSE(loader.currentScreen);
}
