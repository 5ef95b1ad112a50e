/*
 * Builds the tutorial's panels and banners and the how-to-play card, all hidden at first, and
 * passes them to the objects that show them. Two constant tables describe the panels and the
 * banners; each row becomes one object, and the handles reach `StageOnboardingManager` in the
 * order of the rows. That order is therefore part of the tutorial's logic and not just of its
 * layout. The card takes another way: it goes into the run's `MordaxModeView`.
 */
#include "content/screens/StageOnboardingScreen.h"

#include "content/screens/MordaxHud.h"
#include "mordaxmode/run/MordaxModeView.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/mordaxmode/OBStepPanel.h"
#include "ui/mordaxmode/OnboardingView.h"
#include "ui/mordaxmode/StageOnboardingManager.h"

#include <array>
#include <fmt/format.h>

using namespace MordaxScreens;

namespace {

const Theme& theme = mainTheme;

// One row for either table. `name` is the scene object's name, `icon` goes straight into a label,
// and `text` and `button` are translation terms. The passive lines have a null `button`, so such a
// row must not be given to `AddStepPanel`, which translates it.
struct Step {
    const char* name;
    const char* icon;
    const char* text;
    const char* button;
};

// In the order that the run shows them: the swimmers, the pier, the dash into the building.
constexpr std::array steps = {
    Step{"stepSwimmers", Icons::hand, "Txt_OBStepSteer", "Btn_OBLetsGo"},
    Step{"stepPier", Icons::doubleUp, "Txt_OBStepPier", "Btn_OBGotIt"},
    Step{"stepBuilding", Icons::bolt, "Txt_OBStepDash", "Btn_OBGotIt"},
};

// Shown while the player does what a step asked: follow the trail, bite the pier, the run begins, eat, dash.
constexpr std::array messages = {
    Step{"messageTrail", Icons::arrowUp, "Txt_OBFollowTrail", nullptr},
    Step{"messagePier", Icons::anchor, "Txt_OBBitePier", nullptr},
    Step{"messageRunOn", Icons::clock, "Txt_OBRunOn", nullptr},
    Step{"messageEat", Icons::user, "Txt_OBEatSwimmers", nullptr},
    Step{"messageDash", Icons::bolt, "Txt_OBDashBuilding", nullptr},
};

// Makes one panel that waits for its button. The parts are stacked by fixed offsets: the icon from
// 20 to 140 below the top, the text from 165 to 415, which leaves 205 of the 620 for the button
// and its margin.
OBStepPanel& AddStepPanel(SceneObject& canvas, const Step& step) {
    SceneObject& panel = AddRect(canvas, step.name, {960, 620}).Pin(Anchor::bottom, {0, 240}).Object();
    AddRoundedImage(panel, "plate", theme.panel.WithAlpha(0.94f), theme.panelRadius);
    TextWidget& icon = AddIcon(panel, "icon", step.icon, 100);
    icon.color = theme.mainAction;
    icon.Rectangle().Pin(Anchor::top, {0, -20}).SetSize({140, 120});
    TextWidget& text = AddLabel(panel, "text", Term(step.text), {860, 250}, theme.labelSize * 1.15f);
    text.Rectangle().Pin(Anchor::top, {0, -165});
    Button& button = AddMainButton(panel, "contextButton", Term(step.button), Icons::check, {560, 0});
    button.Rectangle().Pin(Anchor::bottom, {0, 40});
    ViewTransitionEvents& transition = AddPopTransition(panel);
    // Every panel is made at the same spot, so they all start hidden and are to be shown one at a
    // time.
    panel.SetActive(false);
    return panel.AddWith<OBStepPanel>([&](OBStepPanel& made) {
        made.transitionEvents = transition;
        made.contextButton = button;
    });
}

// Makes one banner without a button. Icon and text share a single label, so they are centred
// together as one line; all banners have the same place, 420 below the top.
PassiveOBMessage& AddMessage(SceneObject& canvas, const Step& step) {
    SceneObject& banner = AddRect(canvas, step.name, {960, 190}).Pin(Anchor::top, {0, -420}).Object();
    AddPill(banner, 60);
    TextWidget& text =
        AddLabel(banner, "text", fmt::format("{}  {}", step.icon, Term(step.text)), {900, 170}, theme.labelSize * 1.1f);
    text.Rectangle().Pin(Anchor::center);
    ViewTransitionEvents& transition = AddPopTransition(banner);
    banner.SetActive(false);
    return banner.AddWith<PassiveOBMessage>([&](PassiveOBMessage& made) { made.transitionEvents = transition; });
}

// How to play, before a first run off the tutorial's stage. The whole card is its button: a tap anywhere goes on.
OnboardingView& AddHowToPlay(SceneObject& canvas) {
    SceneObject& root = canvas.AddChild("onboardingView").Add<WidgetRect>().Stretch().Object();
    SceneObject& tapArea = root.AddChild("tapToContinueButton").Add<WidgetRect>().Stretch().Object();
    AddRoundedImage(tapArea, "dim", theme.backdrop, 0);
    Button& tap = tapArea.Add<Button>();
    SceneObject& card = AddRect(root, "card", {960, 1420}).Object();
    // The card lies over the full-screen button behind it. Letting the pointer through is what
    // makes a tap on the card count; otherwise only the dimmed border around it would react.
    card.Add<CanvasGroup>().takesPointer = false;
    AddRoundedImage(card, "plate", theme.panel, theme.panelRadius);
    StackLayout& column = AddColumn(card, "column", theme.spacing);
    column.Rectangle().Stretch(Insets::Sides(theme.padding, theme.padding));
    AddTitle(column.Object(), "title", Term("Txt_HowToPlay"), {0, 170});
    // Adds one row of the card, an icon from 20 to 150 with its text from 170. Title, four rows
    // and hint come to 170 + 4 * 220 + 90 = 1140 of the card's 1420, so 280 remain for the five
    // gaps and the padding; another row of 220 would hardly fit.
    const auto addLine = [&](std::string name, const char* icon, const char* term) {
        SceneObject& line = AddRect(column.Object(), std::move(name), {0, 220}).Object();
        TextWidget& shown = AddIcon(line, "icon", icon, 90);
        shown.color = theme.mainAction;
        shown.Rectangle().Pin(Anchor::left, {20, 0}).SetSize({130, 130});
        TextWidget& text = AddLabel(line, "text", Term(term), {700, 210}, theme.labelSize * 1.1f);
        text.alignment = Anchor::left;
        text.Rectangle().Pin(Anchor::left, {170, 0});
    };
    addLine("steer", Icons::hand, "Txt_HowToSteer");
    addLine("bite", Icons::user, "Txt_HowToBite");
    addLine("dash", Icons::bolt, "Txt_HowToDash");
    addLine("clock", Icons::clock, "Txt_HowToClock");
    TextWidget& hint = AddLabel(column.Object(), "tapToContinue", Term("Txt_TapToContinue"), {0, 90}, theme.labelSize);
    hint.color = theme.mainAction;
    ViewTransitionEvents& transition = AddPopTransition(root, &card);
    root.SetActive(false);
    return root.AddWith<OnboardingView>([&](OnboardingView& made) {
        made.transitionEvents = transition;
        made.tapToContinueButton = tap;
    });
}

} // namespace

StageOnboardingManager& AddStageOnboarding(SceneObject& parent, MordaxModeView& view) {
    SceneObject& root = parent.AddChild("stageOnboarding");
    root.Add<WidgetRect>();
    AddScreenCanvas(root, 25);
    // Filled in table order, as the manager receives the panels as a plain list without their
    // names.
    std::vector<Handle<OBStepPanel>> panels;
    for (const Step& step : steps)
        panels.emplace_back(AddStepPanel(root, step));
    std::vector<Handle<PassiveOBMessage>> lines;
    for (const Step& message : messages)
        lines.emplace_back(AddMessage(root, message));
    // The card is shown by the run's view and not by the tutorial's manager, although it shares
    // this canvas.
    view.onboardingView = AddHowToPlay(root);
    return root.AddWith<StageOnboardingManager>([&](StageOnboardingManager& manager) {
        manager.stepPanels = std::move(panels);
        manager.passiveStepMessages = std::move(lines);
    });
}
