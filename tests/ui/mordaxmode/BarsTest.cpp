/*
 * Drives the fill bars through gains, losses and resets and checks how their layers follow one
 * another in time. The fixture builds bars from bare widgets and returns them shown and at a known
 * fill; the tests then change the fill and let time run to catch the lagging layer before, during
 * and after its move. The last test takes bars from the content builders instead, to check that
 * those come with the colours, sound and texts the views need.
 */
#include "content/screens/MordaxBars.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"
#include "support/EngineTest.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"

#include <stdexcept>

namespace {

class Bars : public EngineTest {
protected:
    // The rect is added before the image, and Object() leads back from the new component to the
    // child so that both sit on the same object.
    static ImageWidget& Layer(SceneObject& bar, std::string name) {
        return bar.AddChild(std::move(name)).Add<WidgetRect>().Object().Add<ImageWidget>();
    }

    // The layers and the palette are bound inside the callback, before Show and ResetFill use
    // them. ResetFill puts the layers at the starting value at once, so a test begins with no
    // animation under way.
    BarView& MakeBar(float startingAt) {
        SceneObject& object = Spawn("bar", [](SceneObject& bar) {
            bar.Add<WidgetRect>();
            ImageWidget& background = Layer(bar, "background");
            ImageWidget& progress = Layer(bar, "progress");
            ImageWidget& main = Layer(bar, "main");
            bar.AddWith<BarView>([&](BarView& view) {
                view.backgroundFill = background;
                view.progressFill = progress;
                view.mainFill = main;
                using enum BarView::BarColors;
                // Show needs a colour for each of the three layers; with one missing it throws.
                view.colorPalette.colorList = {
                    {Background, Color::black}, {Progress, Color::white}, {Main, Color{1, 0, 0, 1}}};
            });
        });
        BarView& bar = *object.Find<BarView>();
        bar.Show();
        bar.ResetFill(startingAt);
        return bar;
    }

    ActionBarView& MakeActionBar() {
        SceneObject& object = Spawn("actionBar", [](SceneObject& bar) {
            bar.Add<WidgetRect>();
            ImageWidget& background = Layer(bar, "background");
            ImageWidget& progress = Layer(bar, "progress");
            ImageWidget& main = Layer(bar, "main");
            TextWidget& doubleTap = bar.AddChild("doubleTap").Add<WidgetRect>().Object().Add<TextWidget>();
            bar.AddWith<ActionBarView>([&](ActionBarView& view) {
                view.backgroundFill = background;
                view.progressFill = progress;
                view.mainFill = main;
                view.doubleTapText = doubleTap;
                // The glow runs between two colours, which have to differ for the test to see it;
                // the other one keeps its default.
                view.colorPalette.completePongColor = Color::white;
            });
        });
        ActionBarView& bar = *object.Find<ActionBarView>();
        Step();
        bar.Show();
        bar.ResetFill(0);
        return bar;
    }
};

TEST_F(Bars, AGainLeadsWithTheProgressLayerAndTheMainLayerFollowsAfterAPause) {
    BarView& bar = MakeBar(0.5f);
    bar.SetFill(0.8f);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 0.8f);
    RunFor(1.45);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.5f);
    bar.SetFill(0.9f); // a second gain starts the pause again
    // 2.9 seconds after the first gain. Had the second gain not restarted the pause, the main
    // layer would have moved by now.
    RunFor(1.45);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.5f);
    // 1.85 seconds after the second gain the main layer is on its way, so the bounds only ask that
    // it has left 0.5 and not yet arrived.
    RunFor(0.4);
    EXPECT_GT(bar.MainFill(), 0.55f);
    EXPECT_LT(bar.MainFill(), 0.8f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.9f);
}

TEST_F(Bars, ALossDropsTheMainLayerAndTheProgressLayerDrainsToIt) {
    BarView& bar = MakeBar(0.8f);
    bar.SetFill(0.3f);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.3f);
    // The drain takes about a second at an even pace: halfway from 0.8 to 0.3 is 0.55.
    RunFor(0.5);
    EXPECT_NEAR(bar.ProgressFill(), 0.55f, 0.02f);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 0.3f);
}

TEST_F(Bars, ALossDuringTheCatchUpOfAGainEndsAtTheLoss) {
    BarView& bar = MakeBar(0.2f);
    bar.SetFill(0.9f);
    // Long enough for the pause to end and the main layer to be moving toward 0.9. The loss has to
    // cancel that move, or the layer would climb again after dropping to 0.4.
    RunFor(1.7);
    bar.SetFill(0.4f);
    RunFor(3);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.4f);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 0.4f);
}

TEST_F(Bars, AnOverfullBarIsFullAndAPaletteWithoutAColourIsRefused) {
    BarView& bar = MakeBar(1.2f);
    EXPECT_FLOAT_EQ(bar.MainFill(), 1);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 1);
    EXPECT_FLOAT_EQ(bar.backgroundFill->fillAmount, 1);

    bar.Hide();
    EXPECT_FALSE(bar.mainFill->Object().IsActive());
    bar.colorPalette.colorList.erase(BarView::BarColors::Progress);
    EXPECT_THROW(bar.Show(), std::out_of_range);
}

TEST_F(Bars, TheActionBarFillsWithScoreGlowsWhenFullAndEmptiesOnTheDash) {
    ActionBarView& bar = MakeActionBar();
    bar.AddPoints(40);
    EXPECT_FLOAT_EQ(bar.ProgressFill(), 0.1f);
    EXPECT_FALSE(bar.IsComplete());
    // No pause here, unlike the plain bar: half a second at 0.1 a second gives 0.05.
    RunFor(0.5);
    EXPECT_NEAR(bar.MainFill(), 0.05f, 0.01f) << "catches up at a tenth a second";
    RunFor(0.6);
    EXPECT_FLOAT_EQ(bar.MainFill(), 0.1f);

    // 40 points gave 0.1, so 140 would come to 0.35 at that rate, but the fill stops at fillLimit.
    // Once full, the main layer jumps there without its slow catch-up.
    bar.AddPoints(100);
    EXPECT_TRUE(bar.IsComplete());
    EXPECT_FLOAT_EQ(bar.MainFill(), bar.fillLimit);
    // No time has passed since the bar filled, so the glow is still at its first colour.
    EXPECT_EQ(bar.mainFill->color, bar.colorPalette.completePingColor);
    RunFor(0.5);
    EXPECT_NE(bar.mainFill->color, bar.colorPalette.completePingColor) << "glows toward the other colour";

    bar.ResetFill(0);
    EXPECT_FALSE(bar.IsComplete());
    EXPECT_FLOAT_EQ(bar.MainFill(), 0);
    EXPECT_FLOAT_EQ(bar.backgroundFill->fillAmount, bar.fillLimit);

    // It follows its target along the water, from behind once enlarged.
    SceneObject& shark = Spawn("shark", [](SceneObject&) {});
    shark.SetPosition({10, 3, 20});
    // The enlarged bar drops the target's height to 0 and stays 5.5 behind it: z = 20 - 5.5 =
    // 14.5.
    bar.OffsetAndScale();
    bar.SetTarget(shark);
    Step();
    EXPECT_EQ(bar.Object().Position(), (Vec3{10, 0, 14.5f}));
}

TEST_F(Bars, TheRunsBarsAreMadeWithWholePalettesAndBentTexts) {
    SceneObject& canvas = Spawn("canvas", [](SceneObject& root) {
        root.Add<WidgetRect>();
        AddBar(root, "healthBar", {600, 60}, Color{1, 0, 0, 1});
    });
    BarView& health = *canvas.FindInChildren<BarView>();
    health.Show();
    health.ResetFill(0.5f);
    EXPECT_FLOAT_EQ(health.MainFill(), 0.5f);

    ActionBarView& action = *ActionBarTemplate().Instantiate().Find<ActionBarView>();
    Step();
    action.Show();
    // Far more than a full bar; the reset still leaves it complete.
    action.ResetFill(100);
    EXPECT_TRUE(action.IsComplete());

    // Filling by score sounds the special ready once, and not again while the bar stays full.
    ASSERT_TRUE(action.readySFX);
    action.ResetFill(0);
    action.AddPoints(60);
    EXPECT_FALSE(action.readySFX->IsPlaying());
    action.AddPoints(60);
    EXPECT_TRUE(action.readySFX->IsPlaying());
    // Silenced by hand, so if it is playing after the next points, they must have started it anew.
    action.readySFX->Stop();
    action.AddPoints(20);
    EXPECT_FALSE(action.readySFX->IsPlaying());
    EXPECT_GT(action.doubleTapText->arcRadius, 0);
    EXPECT_GT(action.actionText->arcRadius, 0);
}

} // namespace
