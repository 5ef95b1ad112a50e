/*
 * Provides the widgets that screens are put together from, drawn with one theme. The builders
 * stack up: AddText lies under titles, labels, icons and button texts, AddRoundedImage under
 * plates and faces, AddChunkyButton under the three kinds of button, and AddWindow joins a
 * backdrop, a panel, a title, a close button and a body column. A window is built open;
 * AddClosedTransition afterwards gives it sound and motion and switches it off, and the close
 * button then finds that transition by itself.
 */
#include "content/screens/Builders.h"

#include "content/screens/BackButton.h"
#include "content/screens/ThemeArt.h"
#include "content/sounds/Sounds.h"
#include "core/behaviours/OnEnabled.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Icons.h"
#include "platform/widgets/ScrollView.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/common/Window.h"

#include <fmt/format.h>

namespace {

const Theme& theme = mainTheme;

// Fills the parent, less the margins; a negative margin sticks out beyond it, as AddHudPill's rim
// does.
WidgetRect& AddStretched(SceneObject& parent, std::string name, Insets margins = {}) {
    return parent.AddChild(std::move(name)).Add<WidgetRect>().Stretch(margins);
}

TextWidget& AddText(SceneObject& parent, std::string name, std::string text, float size) {
    // The box of 900 by 1.6 times the text size is only a start: the callers set their own size or
    // stretch it.
    SceneObject& object = AddRect(parent, std::move(name), {900, size * 1.6f}).Object();
    return object.AddWith<TextWidget>([&](TextWidget& shown) {
        shown.text = std::move(text);
        shown.size = size;
        shown.color = theme.text;
        shown.outline = theme.textOutline;
        shown.outlineColor = theme.outline;
        shown.minShrink = theme.minShrink;
    });
}

// The shadow below and the face above it, which sinks onto the shadow when pressed.
Button& AddChunkyButton(SceneObject& parent, std::string name, Color color, Vec2 size, float radius) {
    WidgetRect& rect = AddRect(parent, std::move(name), {size.x, size.y > 0 ? size.y : theme.buttonHeight});
    SceneObject& object = rect.Object();
    // Shadow and face overlap, each short of the object by pressDepth at opposite ends. With a
    // height of 140 and a depth of 12, the shadow covers 12 to 140 from the top and the face 0 to
    // 128, so 12 of shadow show below, and a pressed face sinks exactly over them.
    AddRoundedImage(object, "shadow", color.Shaded(0.6f), radius).Rectangle().Stretch({.top = theme.pressDepth});
    ImageWidget& face = AddRoundedImage(object, "face", color, radius);
    face.lowerTint = Color::white.Shaded(theme.faceShade);
    face.Rectangle().Stretch({.bottom = theme.pressDepth});
    Button& button = object.AddWith<Button>([&](Button& added) {
        added.face = face.Rectangle();
        added.pressDepth = theme.pressDepth;
        added.targetGraphic = Handle<PaintedWidget>(face);
    });
    // One that answers the Back key, as a window's close button does, sounds like going back.
    button.clicked.Bind(&button,
                        [&button] { PlaySound(button.Object().Find<BackButton>() ? Sound::Back : Sound::Button); });
    button.refused.Bind(&button, [] { PlaySound(Sound::Denied); }); // Greyed out: too dear, or not yet open.
    return button;
}

TextWidget& AddButtonLabel(Button& button, std::string text, float size) {
    // The text is a child of the face, so it sinks with it on a press.
    SceneObject& face = button.face->Object();
    TextWidget& label = AddText(face, "label", std::move(text), size);
    label.Rectangle().Stretch(Insets::Sides(theme.padding * 0.6f, 12));
    return label;
}

} // namespace

Canvas& AddScreenCanvas(SceneObject& root, int sortOrder) {
    Canvas& canvas = root.AddWith<Canvas>([&](Canvas& added) { added.sortOrder = sortOrder; });
    canvas.Rectangle();
    return canvas;
}

ImageWidget& AddRoundedImage(SceneObject& parent, std::string name, Color color, float radius) {
    SceneObject& object = AddStretched(parent, std::move(name)).Object();
    const ThemeArt& art = Engine::Get<ThemeArt>();
    return object.AddWith<ImageWidget>([&](ImageWidget& image) {
        image.sprite = art.rounded;
        // One rounded sprite serves every radius: the border scale sets how large its corners are
        // drawn.
        image.borderScale = ThemeArt::BorderScale(radius);
        image.color = color;
    });
}

ImageWidget& AddHudPill(SceneObject& parent, float radius) {
    constexpr float rimWidth = 5;
    // The rim's radius grows by the same 5 that it sticks out, so both curves keep one centre: a
    // pill of radius 40 gets a rim of 45.
    ImageWidget& rim = AddRoundedImage(parent, "pillRim", theme.mutedText.WithAlpha(0.45f), radius + rimWidth);
    rim.Rectangle().Stretch(Insets::All(-rimWidth));
    // Put at places 0 and 1, rim and pill lie under whatever the parent holds already, so they can
    // be added after its content.
    rim.Object().SetSiblingIndex(0);
    ImageWidget& pill = AddRoundedImage(parent, "pill", theme.panelInset.WithAlpha(0.82f), radius);
    pill.Object().SetSiblingIndex(1);
    return pill;
}

ImageWidget& AddPanel(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& object = AddRect(parent, std::move(name), size).Object();
    // Keeps a touch on the panel from getting to what lies behind it.
    object.Get<WidgetRect>().blocksPointer = true;
    // A darker rim below, for depth, then the panel itself.
    AddRoundedImage(object, "rim", theme.outline.WithAlpha(0.55f), theme.panelRadius)
        .Rectangle()
        .Stretch({.top = -theme.pressDepth, .bottom = -theme.pressDepth});
    ImageWidget& panel = object.AddWith<ImageWidget>([](ImageWidget& image) {
        image.sprite = Engine::Get<ThemeArt>().rounded;
        image.borderScale = ThemeArt::BorderScale(theme.panelRadius);
        image.color = theme.panel;
        image.lowerTint = Color::white.Shaded(0.9f);
    });
    // The rim is drawn first, under the panel.
    object.FindChild("rim")->SetSiblingIndex(0);
    return panel;
}

ImageWidget& AddBackdrop(SceneObject& parent, std::string name) {
    WidgetRect& rect = AddStretched(parent, std::move(name));
    rect.blocksPointer = true;
    return rect.Object().AddWith<ImageWidget>([](ImageWidget& image) { image.color = theme.backdrop; });
}

TextWidget& AddTitle(SceneObject& parent, std::string name, std::string text, Vec2 size) {
    TextWidget& title = AddText(parent, std::move(name), std::move(text), theme.titleSize);
    title.Rectangle().SetSizeDelta(size);
    title.outline = theme.textOutline * 1.3f;
    title.drop = theme.titleDrop;
    title.minShrink = 0.4f;
    return title;
}

TextWidget& AddLabel(SceneObject& parent, std::string name, std::string text, Vec2 size, float textSize) {
    TextWidget& label = AddText(parent, std::move(name), std::move(text), textSize);
    label.Rectangle().SetSizeDelta(size);
    label.wraps = true;
    return label;
}

TextWidget& AddIcon(SceneObject& parent, std::string name, const char* icon, float size) {
    // An icon is a glyph of the icon font and so plain text; its square box is 1.4 times the
    // glyph's size, 100 giving 140.
    TextWidget& shown = AddText(parent, std::move(name), icon, size);
    shown.Rectangle().SetSizeDelta({size * 1.4f, size * 1.4f});
    return shown;
}

Button& AddButton(SceneObject& parent, std::string name, std::string text, Color color, Vec2 size) {
    Button& button = AddChunkyButton(parent, std::move(name), color, size, theme.buttonRadius);
    AddButtonLabel(button, std::move(text), theme.buttonTextSize);
    return button;
}

Button& AddMainButton(SceneObject& parent, std::string name, std::string text, const char* icon, Vec2 size) {
    // With a null icon the text stands alone; otherwise the glyph goes before it with two spaces
    // between.
    const std::string shown = icon ? fmt::format("{}  {}", icon, text) : std::move(text);
    Button& button = AddChunkyButton(parent, std::move(name), theme.mainAction, size, theme.buttonRadius);
    AddButtonLabel(button, shown, theme.buttonTextSize * 1.1f);
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const char* icon, Color color, float size) {
    Button& button = AddChunkyButton(parent, std::move(name), color, {size, size}, size * 0.3f);
    TextWidget& label = AddButtonLabel(button, icon, size * 0.5f);
    // Replaces the label's wider side margins, which would leave a small square little room for
    // its glyph.
    label.Rectangle().Stretch(Insets::All(8));
    return button;
}

Toggle& AddToggleRow(SceneObject& parent, std::string name, std::string text, bool isOn) {
    WidgetRect& row = AddRect(parent, std::move(name), {0, theme.rowHeight});
    // The anchors span the parent's width, so the negative size is what is taken off it: with a
    // padding of 40, a parent of 900 leaves a row of 820.
    row.SetAnchors({0, 0.5f}, {1, 0.5f}).SetSizeDelta({-2 * theme.padding, theme.rowHeight});
    SceneObject& object = row.Object();

    const float boxSize = 96;
    WidgetRect& box = AddRect(object, "box", {boxSize, boxSize});
    box.Pin(Anchor::left);
    AddRoundedImage(box.Object(), "boxFill", theme.field, 22);
    TextWidget& check = AddIcon(box.Object(), "check", Icons::check, boxSize * 0.62f);
    check.color = theme.accent;

    TextWidget& label = AddLabel(object, "label", std::move(text));
    label.alignment = Anchor::left;
    label.Rectangle().Stretch({.left = boxSize + theme.spacing});

    Toggle& toggle = object.AddWith<Toggle>([&](Toggle& added) {
        added.onMark = check.Object();
        added.targetGraphic = Handle<PaintedWidget>(check);
        // Set before the sound is bound below, so that the starting state is silent.
        added.SetOn(isOn);
    });
    toggle.changed.Bind(&toggle, [](bool) { PlaySound(Sound::Toggle); });
    return toggle;
}

Slider& AddSliderRow(SceneObject& parent, std::string name, std::string text, float minValue, float maxValue,
                     float value) {
    const float trackArea = 104, knobSize = 84;
    // Text on top, track below: a label size of 40 gives 40 * 1.5 + 104 = 164, of which the label
    // keeps the upper 60 and the slider the lower 104.
    const float height = theme.labelSize * 1.5f + trackArea;
    WidgetRect& row = AddRect(parent, std::move(name), {0, height});
    row.SetAnchors({0, 0.5f}, {1, 0.5f}).SetSizeDelta({-2 * theme.padding, height});
    SceneObject& object = row.Object();

    TextWidget& label = AddText(object, "label", std::move(text), theme.labelSize);
    label.alignment = Anchor::left;
    label.Rectangle().Stretch({.bottom = trackArea});

    WidgetRect& area = AddStretched(object, "slider", {.top = height - trackArea});
    // Half a knob, 42, is left free at either side, so that the knob stays inside the area at both
    // ends of the range. Above and below, (104 - 32) / 2 = 36 leaves a groove 32 thick, and its
    // radius of 16 rounds the ends fully.
    WidgetRect& track = AddStretched(area.Object(), "track", Insets::Sides(knobSize / 2, (trackArea - 32) / 2));
    AddRoundedImage(track.Object(), "groove", theme.panelInset, 16);
    ImageWidget& fill = AddRoundedImage(track.Object(), "fill", theme.accent, 16);
    WidgetRect& knob = AddRect(track.Object(), "knob", {knobSize, knobSize});
    AddRoundedImage(knob.Object(), "knobShadow", theme.outline.WithAlpha(0.5f), knobSize / 2)
        .Rectangle()
        .Stretch({.top = 6, .bottom = -6});
    ImageWidget& knobFace = AddRoundedImage(knob.Object(), "knobFace", Color::white, knobSize / 2);
    knobFace.lowerTint = Color::white.Shaded(0.88f);

    // The Slider lives on the inner area and not on the named row, so a caller that wants to place
    // the whole row has to go to the parent of what is returned.
    return area.Object().AddWith<Slider>([&](Slider& slider) {
        slider.minValue = minValue;
        slider.maxValue = maxValue;
        slider.fill = fill.Rectangle();
        slider.knob = knob;
        slider.targetGraphic = Handle<PaintedWidget>(fill);
        slider.SetValue(value);
    });
}

TextField& AddTextField(SceneObject& parent, std::string name, std::string placeholder, size_t maxLength, Vec2 size) {
    WidgetRect& rect = AddRect(parent, std::move(name), {size.x, size.y > 0 ? size.y : theme.rowHeight});
    SceneObject& object = rect.Object();
    ImageWidget& background = AddRoundedImage(object, "background", theme.field, theme.buttonRadius);
    // Shared by hint and text, so typed words start where the placeholder stood.
    const Insets inside = Insets::Sides(theme.padding * 0.7f, 10);

    TextWidget& hint = AddText(object, "placeholder", std::move(placeholder), theme.labelSize);
    hint.Rectangle().Stretch(inside);
    hint.alignment = Anchor::left;
    hint.color = theme.placeholderText;
    hint.outline = 0;

    TextWidget& label = AddText(object, "text", "", theme.labelSize);
    label.Rectangle().Stretch(inside);
    label.alignment = Anchor::left;
    label.color = theme.fieldText;
    label.outline = 0;

    WidgetRect& caret = AddRect(label.Object(), "caret", {6, theme.labelSize * 1.1f});
    caret.Object().AddWith<ImageWidget>([](ImageWidget& bar) { bar.color = theme.fieldText; });
    caret.Object().SetActive(false);

    return object.AddWith<TextField>([&](TextField& field) {
        field.label = label;
        field.placeholder = hint.Object();
        field.caret = caret;
        field.maxLength = maxLength;
        field.targetGraphic = Handle<PaintedWidget>(background);
    });
}

StackLayout& AddColumn(SceneObject& parent, std::string name, float spacing) {
    SceneObject& object = AddRect(parent, std::move(name), {900, 900}).Object();
    return object.AddWith<StackLayout>([&](StackLayout& column) {
        column.spacing = spacing;
        column.alignment = Anchor::top;
        column.stretchesAcross = true;
    });
}

StackLayout& AddRow(SceneObject& parent, std::string name, float spacing) {
    SceneObject& object = AddRect(parent, std::move(name), {900, theme.buttonHeight}).Object();
    return object.AddWith<StackLayout>([&](StackLayout& row) {
        row.isRow = true;
        row.spacing = spacing;
        row.alignment = Anchor::center;
    });
}

StackLayout& AddScrollColumn(SceneObject& parent, std::string name, Vec2 size, float spacing) {
    constexpr float thumbWidth = 10;
    WidgetRect& view = AddRect(parent, std::move(name), size);
    // Rows outside the view are cut off by the mask, so the content may grow longer than the view.
    view.Object().Add<ClipMask>();
    StackLayout& rows = AddColumn(view.Object(), "content", spacing);
    // The content hangs from the view's top edge at full width and takes its height from its rows,
    // so it grows downwards and gives the ScrollView something to move. The side padding of 20
    // keeps the rows clear of the thumb, which is 10 wide.
    rows.fitsContent = true;
    rows.padding = Insets::Sides(thumbWidth * 2, spacing / 2);
    rows.Rectangle().SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top).SetSizeDelta({0, 0});

    WidgetRect& rail = AddStretched(view.Object(), "rail", {.left = size.x - thumbWidth});
    // Replaces the margin just given: anchored to the right edge, the rail stays 10 wide at that
    // edge even if the view gets another width later.
    rail.SetAnchors({1, 0}, {1, 1}).SetOffsets({-thumbWidth, 0}, {0, 0});
    rail.ignoresLayout = true;
    ImageWidget& thumb = AddRoundedImage(rail.Object(), "thumb", theme.mutedText.WithAlpha(0.7f), thumbWidth / 2);
    view.Object().AddWith<ScrollView>([&](ScrollView& scroll) {
        scroll.content = rows.Rectangle();
        scroll.thumb = thumb.Rectangle();
    });
    return rows;
}

WindowParts AddWindow(SceneObject& parent, std::string name, std::string title, Vec2 panelSize) {
    WindowParts window;
    WidgetRect& root = AddStretched(parent, std::move(name));
    window.root = &root.Object();
    AddBackdrop(*window.root);

    window.panel = &AddPanel(*window.root, "panel", panelSize);
    SceneObject& panel = window.panel->Object();
    const float titleHeight = theme.headingSize * 1.7f;

    window.title = &AddText(panel, "title", std::move(title), theme.headingSize);
    // Room for the close button is taken off at both ends, which keeps the title centred and clear
    // of it: with a button of 110 and a spacing of 20, the title is 2 * 130 = 260 narrower than
    // the panel.
    window.title->Rectangle()
        .SetAnchors(Anchor::topLeft, Anchor::topRight)
        .SetPivot(Anchor::top)
        .SetSizeDelta({-2 * (theme.iconButtonSize + theme.spacing), titleHeight})
        .SetAnchoredPosition({0, -theme.padding * 0.6f});

    window.closeButton = &AddIconButton(panel, "closeButton", Icons::close, theme.danger);
    // It sits over the panel's corner, where a thumb expects it.
    window.closeButton->Rectangle().Pin(Anchor::topRight, {theme.spacing, theme.spacing});
    // Does two jobs: it lets the Back key click this button, and it turns the click's sound into
    // Sound::Back, since AddChunkyButton's handler looks for it at the time of the click.
    window.closeButton->Object().Add<BackButton>();
    const Handle<SceneObject> closing = *window.root;
    // The transition is looked for at the click, since it is added only after AddWindow has
    // returned; a window without one is simply switched off.
    window.closeButton->clicked.Bind(window.root, [closing] {
        if (auto* transition = closing->Find<ViewTransitionEvents>())
            transition->PlayOutro();
        else
            closing->SetActive(false);
    });

    // It counts among the open windows, so that the lobby knows it is off its main screen.
    window.root->Add<Window>().closeButton = *window.closeButton;

    window.body = &AddColumn(panel, "body");
    window.body->Rectangle().Stretch(
        {.left = theme.padding, .right = theme.padding, .top = titleHeight + theme.padding, .bottom = theme.padding});
    return window;
}

void AddWindowMotion(ViewTransitionEvents& transition) {
    SceneObject& root = transition.Object();
    // Leaves before anything is set, so disableOutroDelay keeps the caller's value too.
    if (root.Find<Animator>())
        return; // The view moves in its own way.
    // The panel springs up from a little smaller while the whole view, backdrop and all, fades in; going, it shrinks
    // back as it fades.
    const std::string panel = root.FindChild("panel") ? "panel" : "";
    // Both are in seconds. The fade in takes only 0.6 of its time, 0.144, so the view is fully
    // opaque while the panel still springs.
    constexpr float in = 0.24f, out = 0.16f;
    const SharedAnimatorGraph graph = AnimatorGraph()
                                          .State("Shown")
                                          .State("Coming",
                                                 AnimationClip()
                                                     .Scale(panel, {{0, 0.82f}, {in, 1, Ease::Overshoot}})
                                                     .Drive({"", &CanvasGroup::alpha}, {{0, 0}, {in * 0.6f, 1}}),
                                                 {.trigger = "WindowIn"})
                                          .State("Going",
                                                 AnimationClip()
                                                     .Scale(panel, {{0, 1}, {out, 0.86f, Ease::In}})
                                                     .Drive({"", &CanvasGroup::alpha}, {{0, 1}, {out, 0}}),
                                                 {.trigger = "WindowOut"})
                                          .Share();
    // A CanvasGroup that was there first may have its pointer settings managed by the view itself;
    // the switch below then does nothing, and only the group's alpha is animated.
    const bool ownsGroup = !root.Find<CanvasGroup>();
    CanvasGroup& group = ownsGroup ? root.Add<CanvasGroup>() : root.Get<CanvasGroup>();
    // While it goes, what lies under it takes the pointer already; a group that the view brought is left to it.
    const auto letThrough = [&group, ownsGroup](bool through) {
        if (ownsGroup)
            group.takesPointer = group.interactable = !through;
    };
    Animator& motion = root.Add<Animator>(graph);
    // The view has to stay active for the 0.16 seconds of the shrink; with no delay it would be
    // switched off at once and the motion never seen.
    transition.disableOutroDelay = out;
    transition.intro.Add(&motion, [&motion, letThrough] {
        letThrough(false);
        // Clears the opposite trigger, so that a close asked for just before does not fire after
        // the opening.
        motion.ResetTrigger("WindowOut");
        motion.SetTrigger("WindowIn");
    });
    transition.outro.Add(&motion, [&motion, &transition, letThrough] {
        // A second outro while the first still runs, or one on a view that is off, would start the
        // shrink again or leave a trigger waiting for the next opening.
        if (motion.Object().IsActive() && !transition.IsClosing()) {
            letThrough(true);
            motion.ResetTrigger("WindowIn");
            motion.SetTrigger("WindowOut");
        }
    });
    // Switched on again by other means than its intro, it takes the pointer again.
    root.Add<OnEnabled>().Enable.Add(&group, [letThrough] { letThrough(false); });
}

ViewTransitionEvents& AddClosedTransition(SceneObject& root) {
    auto& transition = root.Add<ViewTransitionEvents>();
    // Holds for views that bring their own Animator; otherwise AddWindowMotion replaces it with
    // the length of its shrink.
    transition.disableOutroDelay = 0;
    // Closing what is already closed, as a screen may do to be sure, makes no sound.
    transition.intro.Add(&transition, [] { PlaySound(Sound::WindowOpen); });
    transition.outro.Add(&transition, [&transition] {
        if (transition.Object().IsActive() && !transition.IsClosing())
            PlaySound(Sound::WindowClose);
    });
    AddWindowMotion(transition);
    root.SetActive(false);
    return transition;
}
