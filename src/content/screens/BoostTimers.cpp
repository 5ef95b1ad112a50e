/*
 * Builds two nested objects: a holder that carries LobbyBoostTimer and stays active, and inside it
 * a pill that starts hidden. The timer gets the pill's ViewTransitionEvents, to bring it in and
 * out, and the text for the time left.
 */
#include "content/screens/BoostTimers.h"

#include "content/screens/Builders.h"
#include "flow/lobby/LobbyBoostTimer.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ViewTransitionEvents.h"

namespace {

const Theme& theme = mainTheme;
constexpr Vec2 pillSize = {420, 110};

} // namespace

LobbyBoostTimer& AddBoostTimer(SceneObject& parent, std::string name, std::string boostType) {
    // The timer stays active to count; only its pill comes and goes.
    SceneObject& holder = AddRect(parent, std::move(name), pillSize).Object();
    // Half the height as the radius, 110 / 2 = 55, makes the ends full half circles.
    ImageWidget& pill = AddRoundedImage(holder, "panel", theme.panel, pillSize.y / 2);
    SceneObject& panel = pill.Object();

    StackLayout& row = AddRow(panel, "row", theme.spacing / 2);
    row.Rectangle().Stretch();
    // Any type but "Coins" gets the star, an unknown one too. The type is read here, before it is
    // moved into the timer below.
    TextWidget& icon = AddIcon(row.Object(), "icon", boostType == "Coins" ? Icons::coins : Icons::star, 60);
    icon.color = theme.mainAction;
    TextWidget& times = AddLabel(row.Object(), "multiplier", "x2", {70, 90}, theme.labelSize);
    times.color = theme.mainAction;
    TextWidget& timer = AddLabel(row.Object(), "timerText", "", {200, 90}, theme.labelSize);
    timer.alignment = Anchor::left;

    auto& transitions = panel.Add<ViewTransitionEvents>();
    panel.SetActive(false);
    return holder.AddWith<LobbyBoostTimer>([&](LobbyBoostTimer& added) {
        added.transitionEvents = transitions;
        added.boostType = std::move(boostType);
        added.timerText = timer;
    });
}
