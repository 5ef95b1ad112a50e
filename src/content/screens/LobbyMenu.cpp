#include "content/screens/LobbyMenu.h"

#include "content/screens/Builders.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"

#include <fmt/format.h>

namespace {

constexpr float buttonSize = 126;
constexpr Vec2 slotSize = {200, 188};
// From the top of the layout, so that the columns stay between the name field and the modes in every shape.
constexpr float columnTop = 570;

// An icon button with its name under it, on a slot of its own so that the column spaces them evenly.
Button& AddMenuButton(SceneObject& column, const char* name, const char* icon, const char* term, Color color) {
    SceneObject& slot = AddRect(column, fmt::format("{}Slot", name), slotSize).Object();
    Button& button = AddIconButton(slot, name, icon, color, buttonSize);
    button.Rectangle().Pin(Anchor::top);
    AddLabel(slot, "caption", Translate(fmt::format("Lobby/{}", term)), {slotSize.x, 56}, mainTheme.smallSize * 0.9f)
        .Rectangle()
        .Pin(Anchor::bottom);
    return button;
}

StackLayout& AddSideColumn(SceneObject& canvas, const char* name, Vec2 corner, float edge) {
    StackLayout& column = AddColumn(canvas, name, 0);
    column.Rectangle().Pin(corner, {edge, -columnTop});
    column.Rectangle().SetSize({slotSize.x, 3 * slotSize.y});
    return column;
}

} // namespace

LobbyMenu AddLobbyMenu(SceneObject& canvas) {
    LobbyMenu menu;
    SceneObject& left = AddSideColumn(canvas, "leftMenu", Anchor::topLeft, 20).Object();
    menu.skins = &AddMenuButton(left, "skinsButton", Icons::brush, "Btn_Skins", mainTheme.secondary);
    menu.upgrades = &AddMenuButton(left, "upgradesButton", Icons::doubleUp, "Btn_Upgrades", mainTheme.secondary);
    menu.leaderboard = &AddMenuButton(left, "leaderboardButton", Icons::trophy, "Btn_Leaderboard", mainTheme.secondary);

    SceneObject& right = AddSideColumn(canvas, "rightMenu", Anchor::topRight, -20).Object();
    menu.challenges = &AddMenuButton(right, "challengesButton", Icons::tasks, "Btn_Challenges", mainTheme.secondary);
    menu.bonus = &AddMenuButton(right, "bonusButton", Icons::video, "Btn_Bonus", mainTheme.mainAction);
    menu.chestSlot = &AddRect(right, "chestSlot", slotSize).Object();

    menu.settings = &AddIconButton(canvas, "settingsButton", Icons::gear, mainTheme.panel, 120);
    menu.settings->Rectangle().Pin(Anchor::topRight, {-30, -30});
    return menu;
}
