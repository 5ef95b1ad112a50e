/*
 * Drives sliders, buttons, toggles and text fields with queued finger, key and typing input, and
 * checks both their state and the events that listeners hear. Input is queued first and takes
 * effect in a Step, and widgets are laid out before a tap is aimed at them, because the aim is
 * worked out from their place on the screen. Several tests carry state from one part to the next,
 * so the order of their blocks matters. The text field tests share a fixture that builds a field
 * with its label, hint and caret.
 */
#include "WidgetTest.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Toggle.h"

namespace {

class Controls : public WidgetTest {};

TEST_F(Controls, ASliderFollowsTheFingerWithinItsLimits) {
    WidgetRect& rect = AddRect(Root(), "slider", {800, 100});
    WidgetRect& fill = AddRect(rect.Object(), "fill");
    WidgetRect& knob = AddRect(rect.Object(), "knob", {60, 60});
    Slider& slider = rect.Object().AddWith<Slider>([&](Slider& added) {
        added.minValue = -30;
        added.maxValue = 0;
        added.fill = fill;
        added.knob = knob;
    });
    std::vector<float> heard;
    slider.changed.Add([&](float value) { heard.push_back(value); });
    Step();

    Tap(ScreenOf(rect, {0.75f, 0.5f}));
    // Three quarters of the way along a range of 30 that starts at -30: -30 + 0.75 × 30 = -7.5.
    // The fill covers the same part of the 800 units, which is 600.
    EXPECT_NEAR(slider.Value(), -7.5f, 0.05f);
    EXPECT_NEAR(fill.Size().x, 600, 0.5f) << "the fill reaches the value";
    EXPECT_NEAR(ScreenOf(knob).x, ScreenOf(rect, {0.75f, 0.5f}).x, 0.5f);

    Drag(ScreenOf(rect, {0.75f, 0.5f}), {-2000, 0});
    EXPECT_EQ(slider.Value(), -30) << "dragged past the end, it stops there";
    EXPECT_NEAR(ScreenOf(knob).x, ScreenOf(rect, Anchor::left).x, 0.5f);

    // Drops what the tap and the drag reported, so that the list holds just the two calls below.
    heard.clear();
    // Both calls ask for 12 and are held to the maximum of 0. The first moves the value from -30
    // to 0 and is heard; the second changes nothing and is not.
    slider.SetValue(12);
    slider.SetValue(12);
    EXPECT_THAT(heard, testing::ElementsAre(0.0f)) << "each change is heard once";

    slider.wholeNumbers = true;
    // Rounds to the nearest whole number; cutting off the fraction would give -2.
    slider.SetValue(-2.6f);
    EXPECT_EQ(slider.Value(), -3);

    slider.interactable = false;
    // A working slider would go to -27 here, so the unchanged -3 shows that the tap was ignored.
    Tap(ScreenOf(rect, {0.1f, 0.5f}));
    EXPECT_EQ(slider.Value(), -3);
}

TEST_F(Controls, AButtonsFaceSinksWhileItIsHeld) {
    WidgetRect& rect = AddRect(Root(), "button", {300, 150});
    WidgetRect& face = AddRect(rect.Object(), "face", {300, 140});
    rect.Object().AddWith<Button>([&](Button& button) {
        button.face = face;
        button.pressDepth = 12;
    });
    Step();
    const Vec2 resting = face.AnchoredPosition();
    Input& input = Engine::Get<Input>();
    // Down and up are queued apart, with a Step between them, so that the face can be looked at
    // while the finger is still on it.
    input.Queue(FingerInput{FingerInput::Kind::Down, ScreenOf(rect)});
    Step();
    EXPECT_EQ(face.AnchoredPosition(), (resting - Vec2{0, 12}));
    input.Queue(FingerInput{FingerInput::Kind::Up, ScreenOf(rect)});
    Step();
    EXPECT_EQ(face.AnchoredPosition(), resting);

    // Taken away mid-press, it still comes back up.
    input.Queue(FingerInput{FingerInput::Kind::Down, ScreenOf(rect)});
    Step();
    // No finger was lifted and no Step runs before the check, so switching the object off and on
    // must itself end the press and put the face back.
    rect.Object().SetActive(false);
    rect.Object().SetActive(true);
    EXPECT_EQ(face.AnchoredPosition(), resting);
}

TEST_F(Controls, AGreyedButtonRefusesATapButAHeldBackOneIsSilent) {
    WidgetRect& rect = AddRect(Root(), "button", {300, 150});
    Button& button = rect.Object().Add<Button>();
    int clicks = 0, refusals = 0;
    button.clicked.Add([&] { ++clicks; });
    button.refused.Add([&] { ++refusals; });
    Step();

    Tap(ScreenOf(rect));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 0);

    button.interactable = false;
    Tap(ScreenOf(rect));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1);

    // One that is off for being the chosen one, and keeps its colours, is not refused either.
    button.greysWhenOff = false;
    Tap(ScreenOf(rect));
    EXPECT_EQ(refusals, 1);
    // The button is still not interactable, so with its greying back a tap would count as a
    // refusal again. That leaves the group below as the sole reason for the silence.
    button.greysWhenOff = true;

    // A group that holds the whole view back, as a transition does, takes the tap without a word.
    Root().Add<CanvasGroup>().interactable = false;
    Tap(ScreenOf(rect));
    EXPECT_EQ(refusals, 1);
}

TEST_F(Controls, AToggleGroupKeepsOneOn) {
    ToggleGroup& group = Root().Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // Places 300 units apart for widgets 200 wide keep the toggles clear of each other, so a
        // tap reaches the one it is meant for.
        WidgetRect& rect = AddRect(Root(), fmt::format("toggle{}", i), {200, 200}).SetAnchoredPosition({i * 300.0f, 0});
        SceneObject& mark = AddRect(rect.Object(), "mark").Object();
        Toggle& toggle = rect.Object().AddWith<Toggle>([&](Toggle& added) {
            added.group = group;
            added.onMark = mark;
        });
        // The index is copied into the listener, as the loop variable is gone by the time a toggle
        // reports; the list outlives the loop and is held by reference.
        toggle.changed.Add([&heard, i](bool on) { heard.push_back(fmt::format("{}{}", i, on ? "on" : "off")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetOn(true);
    Step();

    // Choosing the first toggle was reported as well; without this the list would begin with it.
    heard.clear();
    Tap(ScreenOf(toggles[2]->Rectangle()));
    EXPECT_THAT(heard, testing::ElementsAre("0off", "2on")) << "the one that goes off is heard first";
    EXPECT_EQ(group.Chosen(), toggles[2]);
    EXPECT_FALSE(toggles[0]->Object().FindChild("mark")->IsActiveSelf());

    // This toggle is already on, so the tap would switch it off and leave nothing chosen. The
    // group permits that once allowsNone is set, as the next tap shows.
    Tap(ScreenOf(toggles[2]->Rectangle()));
    EXPECT_TRUE(toggles[2]->IsOn()) << "a click cannot leave the group with none";
    group.allowsNone = true;
    Tap(ScreenOf(toggles[2]->Rectangle()));
    EXPECT_EQ(group.Chosen(), nullptr);
}

class Typing : public WidgetTest {
protected:
    Typing() {
        WidgetRect& rect = AddRect(Root(), "field", {600, 120});
        label = &AddRect(rect.Object(), "label", {560, 100}).Object().Add<TextWidget>();
        hint = &AddRect(rect.Object(), "hint").Object();
        // A child of the label, so its local position can be compared directly with the label's
        // CaretX.
        caret = &AddRect(label->Object(), "caret", {4, 60});
        field = &rect.Object().AddWith<TextField>([&](TextField& added) {
            added.label = *label;
            added.placeholder = *hint;
            added.caret = *caret;
            added.maxLength = 6;
        });
        // Lays the field out, so that a test can tap it at once.
        Step();
    }

    void Type(std::string text) {
        Engine::Get<Input>().Queue(TypedInput{std::move(text)});
        Step();
    }
    void Press(Key key) {
        Engine::Get<Input>().QueueKeyPress(key);
        Step(2);
    }

    TextWidget* label = nullptr;
    SceneObject* hint = nullptr;
    WidgetRect* caret = nullptr;
    TextField* field = nullptr;
};

TEST_F(Typing, ATapStartsTheEditAndTextIsKeptWithinItsLimits) {
    Type("ignored");
    EXPECT_EQ(field->Text(), "") << "nothing is typed before the field is tapped";
    EXPECT_TRUE(hint->IsActiveSelf());

    Tap(ScreenOf(field->Rectangle()));
    EXPECT_TRUE(field->IsEditing());
    EXPECT_TRUE(Engine::Get<Input>().wantsTyping);
    EXPECT_FALSE(hint->IsActiveSelf());
    // Without the line break and the tab the text is \"Séal Shark\", and its first six characters
    // are kept. The limit counts characters and not bytes: é takes two bytes in UTF-8, so the
    // result is seven bytes long.
    Type("Sé\n\tal Shark");
    EXPECT_EQ(field->Text(), "Séal S") << "control characters are dropped, and six characters is the limit";
    EXPECT_EQ(label->text, field->Text());

    // The caret starts behind the last S. Left puts it before that S, Backspace takes the blank,
    // Home goes to the front, and Delete takes the first S, which leaves four characters.
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field->Text(), "éalS");
    // Goes in at the front, where Home left the caret, and brings the text to exactly six
    // characters.
    Type("ab");
    EXPECT_EQ(field->Text(), "abéalS");
    EXPECT_NEAR(caret->Object().LocalPosition().x, label->CaretX(2), 0.01f) << "the caret stands after what was typed";
    // Guards the check above, which would mean little if CaretX gave the same place for different
    // positions.
    EXPECT_GT(label->CaretX(2), label->CaretX(1));

    Press(Key::Enter);
    EXPECT_FALSE(field->IsEditing());
    EXPECT_FALSE(Engine::Get<Input>().wantsTyping);
}

TEST_F(Typing, ACodeTakesOnlyLettersAndDigitsInCapitals) {
    field->isCode = true;
    // Zero lifts the limit, so whatever is missing from the result was dropped for what it is and
    // not for length.
    field->maxLength = 0;
    Tap(ScreenOf(field->Rectangle()));
    // The hyphen, the blank and the question mark go, and so does ü: a letter, but not one that a
    // code takes.
    Type("ab-1 c?ü9");
    EXPECT_EQ(field->Text(), "AB1C9");
}

TEST_F(Typing, ASetTextKeepsToTheRulesOfTyping) {
    // A control character, a byte that UTF-8 does not use, and a lead byte with nothing valid
    // behind it. The literal is split because a hex escape takes in as many hex digits as follow,
    // and the a of \"ark\" is one.
    field->SetText("Sh\x01\xFF\xC3"
                   "ark of the deep");
    EXPECT_EQ(field->Text(), "Shark ") << "a stored text of any bytes and length fits the field";
    EXPECT_EQ(label->text, field->Text());
    field->isCode = true;
    field->SetText("ab-12");
    EXPECT_EQ(field->Text(), "AB12");
}

TEST_F(Typing, APressElsewhereOrBackEndsTheEdit) {
    std::vector<std::string> ended;
    field->editEnded.Add([&](const std::string& text) { ended.push_back(text); });
    Tap(ScreenOf(field->Rectangle()));
    Type("Ahab");
    Tap(ScreenOf(Root().Get<WidgetRect>(), {0.1f, 0.1f}));
    EXPECT_FALSE(field->IsEditing());

    // The second edit begins with the text of the first. Escape ends it without undoing anything,
    // so the same text is reported again.
    Tap(ScreenOf(field->Rectangle()));
    Press(Key::Escape);
    EXPECT_FALSE(field->IsEditing());
    EXPECT_THAT(ended, testing::ElementsAre("Ahab", "Ahab"));
}

} // namespace
