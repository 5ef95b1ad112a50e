/*
 * Builds screens with the content builders and checks them in two ways. The parameterised test
 * lays the sample screen out at each listed window size and measures its texts and rows. The
 * Builders tests drive the engine by queued taps and keys or by direct transition calls, then read
 * the state of widgets, fades and sounds. Input and animation advance only as the engine steps, so
 * Step or RunFor stands between an action and the check of its effect.
 */
#include "SampleScreen.h"

#include "content/screens/BackButton.h"
#include "content/screens/Builders.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioMixer.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/WidgetQueries.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"
#include "ui/common/ViewTransitionEvents.h"

namespace {

// The name becomes the suffix of the test's name, so it must be unique in the table and hold only
// letters, digits or underscores.
struct ScreenCase {
    const char* name;
    int width, height;
};

const ScreenCase screens[] = {
    {"Tall", 720, 1560}, {"Small", 405, 720}, {"Tablet", 768, 1024}, {"Landscape", 1280, 720}, {"Wide", 2340, 1080},
};

// The rectangle of a widget on the screen.
Rect OnScreen(const WidgetRect& rect) {
    // Maps two opposite corners from the widget's own space to the screen. Both results are
    // dereferenced unchecked, so the widget must be one whose points can be placed on the screen.
    const Rect area = rect.Area();
    return {*rect.LocalToScreen(area.min), *rect.LocalToScreen(area.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Both rectangles are shrunk a little first, so neighbours that merely share an edge, or cross
    // it by a rounding error, do not count as overlapping.
    return !a.Grown(-0.5f).Intersection(b.Grown(-0.5f)).IsEmpty();
}

class ScreensOn : public EngineTest, public testing::WithParamInterface<ScreenCase> {
protected:
    // The size is set in the constructor because the test framework runs it before the test's
    // body, so the screen is built and laid out at this size from the start.
    ScreensOn() {
        Engine::Get<Screen>().width = GetParam().width;
        Engine::Get<Screen>().height = GetParam().height;
    }
};

TEST_P(ScreensOn, TextIsReadableAndNothingIsClippedOrOverlapped) {
    const SampleScreen screen = SampleScreen::Build();
    Step();
    const Rect whole{{}, Engine::Get<Screen>().Size()};
    for (const SceneObject* object : WidgetQueries::Visible()) {
        const auto* text = object->Find<TextWidget>();
        if (!text || text->text.empty())
            continue;
        const Rect bounds = OnScreen(text->Rectangle());
        SCOPED_TRACE(object->Path());
        // A rectangle lies inside another exactly when their intersection gives it back unchanged.
        // The comparison has no tolerance, unlike the text sizes below, which may exceed their
        // rectangle by 0.01 for rounding.
        EXPECT_TRUE(whole.Intersection(bounds) == bounds) << "inside the screen";
        EXPECT_LE(text->TextSize().x, text->Rectangle().Size().x + 0.01f);
        EXPECT_LE(text->TextSize().y, text->Rectangle().Size().y + 0.01f);
        // About the smallest that reads well on a phone.
        EXPECT_GE(text->FittedSize() * Canvas::ScreenScale(), 11);
    }
    // The rows of the window's body stand one below the other, inside its panel.
    const Rect panel = OnScreen(screen.window.panel->Rectangle());
    std::vector<Rect> rows;
    for (const SceneObject* row : screen.window.body->Object().Children()) {
        const Rect bounds = OnScreen(row->Get<WidgetRect>());
        EXPECT_TRUE(panel.Intersection(bounds) == bounds) << row->name;
        // Comparing with all the earlier rows, not just the last, also catches a row that lands on
        // one further up.
        for (const Rect& above : rows)
            EXPECT_FALSE(Overlap(above, bounds)) << row->name;
        rows.push_back(bounds);
    }
    EXPECT_FALSE(Overlap(OnScreen(screen.window.title->Rectangle()), OnScreen(screen.window.closeButton->Rectangle())));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensOn, testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

class Builders : public EngineTest {
protected:
    // Taps as a finger would: it asks for a point where the widget can be hit, queues a tap there,
    // and steps until the queue is empty and once more. The point is dereferenced, so the widget
    // must be reachable; one under a window's backdrop has none.
    void Tap(const SceneObject& widget) {
        Input& input = Engine::Get<Input>();
        input.QueueTap(*WidgetQueries::ReachablePoint(widget));
        while (!input.IsQueueEmpty())
            Step();
        Step();
    }
};

TEST_F(Builders, TheWindowsControlsWorkUnderTheFinger) {
    const SampleScreen screen = SampleScreen::Build();
    Step();
    Tap(screen.toggle->Object());
    // The sample's toggle has to start switched on for this, since a single tap is expected to
    // leave it off.
    EXPECT_FALSE(screen.toggle->IsOn()) << "a tap anywhere on the row";
    Tap(screen.field->Object());
    EXPECT_TRUE(screen.field->IsEditing());
    EXPECT_EQ(WidgetQueries::TextOf(screen.toggle->Object()), "I have read and accept the notice");
    EXPECT_FALSE(WidgetQueries::ReachablePoint(screen.play->Object())) << "the window's backdrop covers the rest";
}

TEST_F(Builders, BackClosesOnlyTheTopmostWindow) {
    const SampleScreen screen = SampleScreen::Build();
    // Added to the same canvas after the sample's own window, which makes it the topmost one.
    const WindowParts second = AddWindow(screen.canvas->Object(), "second", "Second");
    Step();
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    Step(3);
    EXPECT_FALSE(second.root->IsActiveSelf());
    EXPECT_TRUE(screen.window.root->IsActiveSelf());

    // The second press is queued only after the first one's result has been checked, so it finds a
    // single window left to close.
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    Step(3);
    EXPECT_FALSE(screen.window.root->IsActiveSelf());
    EXPECT_TRUE(WidgetQueries::ReachablePoint(screen.play->Object()));
}

TEST_F(Builders, BackWhileTypingOnlyEndsTheEdit) {
    // A field made before the window hears the step's keys first.
    SceneObject& earlier = SceneObject::Create("earlier");
    AddScreenCanvas(earlier);
    TextField& field = AddTextField(earlier, "field", "", 10);
    const SampleScreen screen = SampleScreen::Build();
    Step();
    field.BeginEdit();
    Step();
    // One press must be used up once: it ends the edit, and the window is still open three steps
    // later.
    Engine::Get<Input>().QueueKeyPress(Key::Escape);
    Step(3);
    EXPECT_FALSE(field.IsEditing());
    EXPECT_TRUE(screen.window.root->IsActiveSelf());
}

TEST_F(Builders, TheCloseButtonClosesItsWindow) {
    const SampleScreen screen = SampleScreen::Build();
    Step();
    Tap(screen.window.closeButton->Object());
    EXPECT_FALSE(screen.window.root->IsActiveSelf());
}

TEST_F(Builders, AWindowSoundsAsItOpensAndClosesButNotWhenClosedAgain) {
    ViewTransitionEvents& transition = AddClosedTransition(SceneObject::Create("window"));
    const AudioMixer& mixer = Engine::Get<AudioMixer>();
    // The transition starts out closed, so this outro has nothing to close and makes no sound.
    transition.PlayOutro();
    EXPECT_EQ(mixer.VoiceCount(), 0);
    transition.PlayIntro();
    EXPECT_EQ(mixer.VoiceCount(), 1);
    transition.PlayOutro();
    EXPECT_EQ(mixer.VoiceCount(), 2) << "the closing sound beside the opening one, which still rings";
    // Lets the outro get under way, so that the next call arrives while the window is closing.
    Step();
    transition.PlayOutro();
    EXPECT_EQ(mixer.VoiceCount(), 2) << "closing while it closes";
    // One second outlasts both sounds and the closing, so the count is back to zero and a further
    // outro must not raise it.
    RunFor(1);
    transition.PlayOutro();
    EXPECT_EQ(mixer.VoiceCount(), 0) << "closing what is closed";
}

TEST_F(Builders, AWindowEasesInAndShrinksAwayBeforeItCloses) {
    SceneObject& root = SceneObject::Create("window");
    AddScreenCanvas(root);
    SceneObject& panel = AddPanel(root, "panel", {600, 600}).Object();
    ViewTransitionEvents& transition = AddClosedTransition(root);
    // A live reference: each check below reads the alpha of that moment.
    const CanvasGroup& fade = root.Get<CanvasGroup>();

    transition.PlayIntro();
    Step();
    // One step into the intro the window is still less than half faded in and its panel below full
    // size; half a second later both must have reached exactly 1.
    EXPECT_LT(fade.alpha, 0.5f);
    EXPECT_LT(panel.LocalScale().x, 1);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(fade.alpha, 1);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);

    transition.PlayOutro();
    // Three steps into the outro the root must still be active, because it is switched off at the
    // end of the fade and not at the call.
    Step(3);
    EXPECT_TRUE(root.IsActiveSelf()) << "it is seen going";
    EXPECT_LT(fade.alpha, 1);
    RunFor(0.5);
    EXPECT_FALSE(root.IsActiveSelf());

    // Opened again, it comes back whole rather than faded out.
    transition.PlayIntro();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(fade.alpha, 1);
}

TEST_F(Builders, AGreyedButtonSaysNoAndACloseButtonSoundsLikeGoingBack) {
    const SampleScreen screen = SampleScreen::Build();
    Step();
    // Searches the audio sources of the scenes for one that is playing this sound's clip. That
    // tells which sound is heard, where the mixer's voice count tells only how many.
    const auto playing = [](Sound sound) {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [&](const AudioSource* source) {
            return source->clip == ClipOf(sound) && source->IsPlaying();
        });
    };
    Button& restore = screen.window.body->Object().FindChild("restoreButton")->Get<Button>();
    restore.interactable = false;
    // A button that is not interactable still receives the tap, which is how it can answer with
    // the refusal sound.
    Tap(restore.Object());
    EXPECT_TRUE(playing(Sound::Denied));
    EXPECT_FALSE(playing(Sound::Button));

    Tap(screen.window.closeButton->Object());
    EXPECT_TRUE(playing(Sound::Back));
    EXPECT_FALSE(playing(Sound::Button));
}

} // namespace
