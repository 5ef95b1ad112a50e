/*
 * Builds the two guides laid over the lobby: a walkthrough in steps and a single tip for the
 * upgrades button. The walkthrough collects handles to existing lobby controls, sorts them into
 * lists of what each step lifts and puts back, and makes one message panel per step. A
 * LobbyOnboardingView gets the panels and the blocker, and an OnboardingManager gets that view,
 * the steps and the buttons that advance them. Both roots start inactive, and the lobby's controls
 * must exist before the walkthrough is added, since it looks them up at once.
 */
#include "content/screens/LobbyOnboarding.h"

#include "content/screens/Builders.h"
#include "content/screens/LobbyMenu.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/LobbyView.h"
#include "ui/lobby/onboarding/LobbyOnboardingView.h"
#include "ui/lobby/onboarding/OnboardingManager.h"
#include "ui/lobby/onboarding/ReactiveOnboardingView.h"

#include <fmt/format.h>

namespace {

constexpr const Theme& theme = mainTheme;
// Between the two side columns of buttons, below the name field, so that no lifted control is covered.
constexpr Vec2 messageSize = {620, 520};
constexpr float messageTop = 590;

std::string Term(std::string_view id) {
    return Translate(fmt::format("LobbyOnboarding/{}", id));
}

// The slot of a side button, so that its caption is lifted with it.
Handle<SceneObject> SlotOf(const Button* button) {
    // A null button, or one without a parent, gives an empty handle instead of failing.
    return button && button->Object().Parent() ? Handle<SceneObject>(*button->Object().Parent())
                                               : Handle<SceneObject>();
}

// Finds a child of the canvas by name and gives an empty handle when there is none, so a renamed
// object drops out of its step without an error here.
Handle<SceneObject> Named(SceneObject& canvas, std::string_view name) {
    SceneObject* found = canvas.FindChild(name);
    return found ? Handle<SceneObject>(*found) : Handle<SceneObject>();
}

struct StepMessage {
    Handle<SceneObject> panel;
    Button* button = nullptr; // Moves on.
};

// Builds one step's panel, with the message above its button, and leaves it inactive. The index
// goes into the object's name, so the first panel is "step0".
StepMessage AddStepMessage(SceneObject& parent, int index, const std::string& text, const char* buttonName,
                           const std::string& buttonText) {
    ImageWidget& panel = AddPanel(parent, fmt::format("step{}", index), messageSize);
    panel.Rectangle().Pin(Anchor::top, {0, -messageTop});
    StackLayout& column = AddColumn(panel.Object(), "lines");
    column.Rectangle().Stretch(Insets::Sides(theme.padding, theme.padding));
    AddLabel(column.Object(), "message", text, {0, 270}, theme.labelSize);
    Button& next = AddMainButton(column.Object(), buttonName, buttonText, Icons::forward, {520, 150});
    panel.Object().SetActive(false);
    return {panel.Object(), &next};
}

} // namespace

OnboardingManager& AddLobbyWalkthrough(SceneObject& canvas, const LobbyView& view, const LobbyMenu& menu) {
    SceneObject& root = AddRect(canvas, "lobbyOnboarding").Stretch().Object();
    auto& transition = root.Add<ViewTransitionEvents>();
    transition.disableOutroDelay = 0;
    ImageWidget& blocker = AddBackdrop(root, "blocker");

    // The name must match the row that AddLobbyScreen creates, which is also called "stats".
    const Handle<SceneObject> stats = Named(canvas, "stats");
    const Handle<SceneObject> skins = SlotOf(menu.skins), upgrades = SlotOf(menu.upgrades);
    const Handle<SceneObject> challenges = SlotOf(menu.challenges), bonus = SlotOf(menu.bonus);
    const Handle<SceneObject> chest = menu.chestSlot ? Handle<SceneObject>(*menu.chestSlot) : Handle<SceneObject>();
    const Handle<SceneObject> play =
        view.playButton ? Handle<SceneObject>(view.playButton->Object()) : Handle<SceneObject>();

    // What one step lifts, the next puts back: the stats are popped by the first and pushed by the
    // second, and the play button is popped by the fourth and pushed by the fifth. A control added
    // to a popList therefore belongs in the following pushList too.
    std::vector<StepObjects> steps{
        {.popList = {stats}},
        {.popList = {skins, upgrades}, .pushList = {stats}},
        {.popList = {challenges, bonus, chest}, .pushList = {skins, upgrades}},
        {.popList = {play}, .pushList = {challenges, bonus, chest}},
        // The last lifts nothing and puts everything back before its button closes the overlay.
        {.pushList = {play}},
    };
    // These run parallel to the steps, five of each in the same order. The loop below counts
    // messages, so a new step needs a message here to get its panel and button.
    const std::vector<std::string> messages{Term("Txt_Welcome"), Term("Txt_Upgrades"), Term("Txt_Daily"),
                                            Term("Txt_Play"), Term("Txt_Ready")};

    std::vector<Handle<SceneObject>> stepMessages;
    std::vector<Handle<Button>> advancers;
    Button* done = nullptr;
    for (size_t i = 0; i < messages.size(); ++i) {
        const bool isLast = i + 1 == messages.size();
        const StepMessage message =
            AddStepMessage(root, static_cast<int>(i), messages[i], isLast ? "doneButton" : "nextButton",
                           Term(isLast ? "Btn_Done" : "Btn_Next"));
        stepMessages.push_back(message.panel);
        advancers.emplace_back(*message.button);
        // Overwritten on each pass, so after the loop it points at the last step's button, the one
        // that closes the overlay.
        done = message.button;
    }

    // The root is inactive before the view and the manager are added, so neither joins an active
    // object.
    root.SetActive(false);
    auto& overlay = root.AddWith<LobbyOnboardingView>([&](LobbyOnboardingView& made) {
        made.transitionEvents = transition;
        made.blocker = blocker.Object();
        made.stepMessages = stepMessages;
    });
    // Content's own listener, which the walkthrough's removal of its listeners leaves alone.
    const Handle<LobbyOnboardingView> closing = overlay;
    done->clicked.Bind(&root, [closing] { closing->Hide(); });
    // The steps and advancers are moved into the manager, so nothing may read the local vectors
    // after this.
    return root.AddWith<OnboardingManager>([&](OnboardingManager& manager) {
        manager.obView = overlay;
        manager.steps = std::move(steps);
        manager.stepAdvancers = std::move(advancers);
    });
}

// The offset centres the tip on its button. The column starts 570 down and the first slot is 188
// high, so the second button, 126 high, has its middle at 570 + 188 + 63 = 821. The tip starts at
// 726 and is 190 high, which puts its middle at 821 as well. A change to the menu's sizes or order
// has to be followed here.
ReactiveOnboardingView& AddUpgradesTip(SceneObject& canvas, const LobbyMenu& menu) {
    // Beside the upgrades button, which stands second in the left column.
    SceneObject& root = AddRect(canvas, "upgradesTip", {560, 190}).Pin(Anchor::topLeft, {240, -726}).Object();
    // Presses pass through the tip to the lobby beneath it.
    root.Add<CanvasGroup>().takesPointer = false;
    AddRoundedImage(root, "bubble", theme.panel, theme.buttonRadius);
    TextWidget& arrow = AddIcon(root, "arrow", Icons::arrowLeft, 72);
    arrow.color = theme.mainAction;
    arrow.Rectangle().Pin(Anchor::left, {40, 0}).SetSize({90, 120});
    AddLabel(root, "message", Term("Txt_UpgradesTip"), {420, 160}, theme.smallSize)
        .Rectangle()
        .Pin(Anchor::right, {-20, 0});

    auto& transition = root.Add<ViewTransitionEvents>();
    transition.disableOutroDelay = 0;
    root.SetActive(false);
    return root.AddWith<ReactiveOnboardingView>([&](ReactiveOnboardingView& tip) {
        tip.storedKey = "Upgrades";
        tip.transitionEvents = transition;
        // Without an upgrades button in the menu, the tip is still built but has no context
        // button.
        if (menu.upgrades)
            tip.contextButton = *menu.upgrades;
    });
}
