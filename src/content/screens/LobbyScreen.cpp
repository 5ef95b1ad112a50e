/*
 * Builds the lobby's main screen under one root and wires it to the caller's LobbyView and
 * GameModeSelection. Statistics, title and name field hang from the top; the start buttons, the
 * mode's name and two rows of modes are stacked from the bottom. A click on a mode button passes
 * its mode to the selection, while the toggle on the same button moves the ring and swaps the play
 * button for the room buttons. GameModeSelectionView holds the toggles and buttons by mode and
 * becomes the selection's ui.
 */
#include "content/screens/LobbyScreen.h"

#include "content/screens/Builders.h"
#include "content/screens/RankBadges.h"
#include "content/screens/RoomWindows.h"
#include "core/behaviours/ToggleAction.h"
#include "flow/services/Services.h"
#include "platform/data/DataFile.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/lobby/CoinView.h"
#include "ui/lobby/ExperienceView.h"
#include "ui/lobby/GameModeSelection.h"
#include "ui/lobby/GameModeSelectionView.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"
#include "ui/lobby/LobbyStatsView.h"
#include "ui/lobby/LobbyView.h"
#include "ui/lobby/RefreshNickname.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr Vec2 modeButtonSize = {320, 130};
constexpr float modeTextSize = 46;
constexpr size_t nicknameLength = 16;

// One mode button: the mode it chooses, the name of its object, its term in the GameModes tab and
// the icon put before the text.
struct ModeEntry {
    GameMode mode;
    const char* name;
    const char* term;
    const char* icon;
};

// Buttons are added in this order within their rows, and the wiring loop pairs each entry with the
// slot at the same index.
constexpr std::array modes = {
    ModeEntry{GameMode::Classic, "kingButton", "Btn_KingOfTheSea", Icons::trophy},
    ModeEntry{GameMode::SharkOnly, "mordaxButton", "Btn_Mordax", Icons::fire},
    ModeEntry{GameMode::BoatOnly, "hunterButton", "Btn_Hunter", Icons::crosshairs},
    ModeEntry{GameMode::PrivateClassic, "localButton", "Btn_Local", Icons::users},
    ModeEntry{GameMode::Rampage, "rampageButton", "Btn_MordaxMode", Icons::bolt},
};

std::string Term(std::string_view id) {
    return Translate(fmt::format("Lobby/{}", id));
}

// Adds an icon with an empty label beside it and returns the label, which the caller gives to a
// view to fill. The label takes the given name and its slot adds a suffix, as in "coinText" and
// "coinTextSlot".
TextWidget& AddStat(SceneObject& bar, std::string name, const char* icon, Color iconColor) {
    SceneObject& slot = AddRect(bar, name + "Slot", {300, 100}).Object();
    TextWidget& shownIcon = AddIcon(slot, "icon", icon, 60);
    shownIcon.color = iconColor;
    shownIcon.Rectangle().Pin(Anchor::left, {20, 0}).SetSize({80, 100});
    TextWidget& value = AddLabel(slot, std::move(name), "", {200, 100}, mainTheme.labelSize);
    value.alignment = Anchor::left;
    value.wraps = false; // A count of many digits shrinks onto its one line.
    value.Rectangle().Pin(Anchor::left, {100, 0});
    return value;
}

// A mode's button, with a ring behind it that shows while it is the chosen one.
struct ModeSlot {
    Button* button = nullptr;
    SceneObject* ring = nullptr;
};

ModeSlot AddModeSlot(SceneObject& row, const ModeEntry& entry) {
    SceneObject& slot = AddRect(row, fmt::format("{}Slot", entry.name), modeButtonSize).Object();
    // The ring has to be added before the button, because it is returned below as the slot's first
    // child. It reaches 10 units beyond the button on each side, and its corner radius is 10
    // larger to match.
    AddRoundedImage(slot, "chosenRing", mainTheme.accent, mainTheme.buttonRadius + 10)
        .Rectangle()
        .Stretch({.left = -10, .right = -10, .top = -10, .bottom = -10});
    const std::string label = fmt::format(
        "{} {}", entry.icon, Services::GetTranslationByID(Services::LocalizationTab::GameModes, entry.term));
    Button& button = AddButton(slot, entry.name, label, mainTheme.secondary, modeButtonSize);
    button.greysWhenOff = false; // the chosen mode is off only for being chosen, and its ring says so
    // This relies on the button's face having a child named "label" that carries the text.
    TextWidget& shown = button.face->Object().FindChild("label")->Get<TextWidget>();
    shown.size = modeTextSize;
    shown.wraps = true;
    return {&button, &slot.Child(0)};
}

// The shark points, with the rank's badge and a bar toward the next milestone under them.
ExperienceView& AddExperience(SceneObject& bar) {
    SceneObject& slot = AddRect(bar, "sharkPointsPanel", {300, 100}).Object();
    // The rank's badge, which the view puts in as soon as it knows the rank.
    const RankConfig ranks = LoadDataFile<RankConfig>("ranks.json");
    // The badges are registered from the same configuration that the view receives, so both go by
    // the same ranks.
    RegisterRankBadges(ranks);
    ImageWidget& badge = AddRoundedImage(slot, "levelIcon", Color::white, 0);
    badge.Rectangle().Pin(Anchor::left, {14, 0}).SetSize({76, 76});
    TextWidget& value = AddLabel(slot, "experienceBarText", "", {200, 70}, mainTheme.labelSize);
    value.alignment = Anchor::left;
    value.Rectangle().Pin(Anchor::left, {100, 10});
    SceneObject& track = AddRect(slot, "track", {180, 16}).Pin(Anchor::left, {100, -34}).Object();
    // The slider serves as a progress bar here, so its track takes no presses.
    track.Add<CanvasGroup>().takesPointer = false;
    AddRoundedImage(track, "groove", mainTheme.panelInset, 8);
    ImageWidget& fill = AddRoundedImage(track, "fill", mainTheme.accent, 8);
    Slider& slider = track.AddWith<Slider>([&](Slider& made) { made.fill = fill.Rectangle(); });
    return slot.AddWith<ExperienceView>([&](ExperienceView& view) {
        view.config = ranks;
        view.experienceBarText = value;
        view.levelIcon = badge;
        view.expSlider = slider;
    });
}

} // namespace

// Fills in the view and the selection it is given and returns the experience view, which neither
// of them refers to here.
ExperienceView& AddLobbyScreen(SceneObject& root, LobbyView& view, GameModeSelection& selection) {
    AddScreenCanvas(root);

    // Rank, experience and coins along the top, to the left of the settings button, so that it covers no digit.
    StackLayout& stats = AddRow(root, "stats", 0);
    // Three slots of 300 fill the width of 900. The walkthrough finds this row by its name,
    // "stats".
    stats.Rectangle().Pin(Anchor::top, {-60, -40}).SetSize({900, 100});
    TextWidget& rank = AddStat(stats.Object(), "rankText", Icons::star, mainTheme.mainAction);
    root.AddWith<LobbyStatsView>([&](LobbyStatsView& shown) { shown.rankText = rank; });
    ExperienceView& experience = AddExperience(stats.Object());
    TextWidget& coins = AddStat(stats.Object(), "coinText", Icons::coins, mainTheme.mainAction);
    stats.Object().AddWith<CoinView>([&](CoinView& shown) { shown.coinText = coins; });

    AddTitle(root, "title", Translate("Title/Txt_Title")).Rectangle().Pin(Anchor::top, {0, -190});
    TextField& name = AddTextField(root, "nameField", Term("Txt_NamePlaceholder"), nicknameLength, {640, 0});
    name.Rectangle().Pin(Anchor::top, {0, -440});
    name.Object().Add<RefreshNickname>();

    // The bottom of the screen, from the foot up: the play button or the room buttons, the mode's name, the modes.
    Button& play = AddMainButton(root, "playButton", Term("Btn_Play"), Icons::play, {720, 190});
    play.Rectangle().Pin(Anchor::bottom, {0, 110});
    // The room buttons occupy the same place as the play button, 110 from the bottom and 190 high,
    // so one of the two must be inactive. The screen starts with the play button shown.
    StackLayout& roomButtons = AddRow(root, "roomButtons", mainTheme.spacing);
    roomButtons.Rectangle().Pin(Anchor::bottom, {0, 110}).SetSize({900, 190});
    Button& host = AddButton(roomButtons.Object(), "hostButton", fmt::format("{} {}", Icons::home, Term("Btn_Host")),
                             mainTheme.mainAction, {420, 190});
    Button& join = AddButton(roomButtons.Object(), "joinButton", fmt::format("{} {}", Icons::signIn, Term("Btn_Join")),
                             mainTheme.mainAction, {420, 190});
    roomButtons.Object().SetActive(false);

    TextWidget& modeTitle = AddLabel(root, "modeTxt", "", {900, 100}, mainTheme.headingSize * 0.8f);
    modeTitle.color = mainTheme.mainAction;
    modeTitle.Rectangle().Pin(Anchor::bottom, {0, 330});

    // The layers are stacked clear of each other: the start buttons end at 110 + 190 = 300, the
    // mode's name runs from 330 to 430, the lower modes from 470 to 600 and the upper ones from
    // 640 to 770.
    StackLayout& lowerModes = AddRow(root, "modesLower", mainTheme.spacing + 10);
    lowerModes.Rectangle().Pin(Anchor::bottom, {0, 470}).SetSize({1040, modeButtonSize.y});
    StackLayout& upperModes = AddRow(root, "modesUpper", mainTheme.spacing + 10);
    upperModes.Rectangle().Pin(Anchor::bottom, {0, 640}).SetSize({1040, modeButtonSize.y});

    auto& modeView = root.Add<GameModeSelectionView>();
    // The slots are all made before any is wired, because each toggle below needs the buttons and
    // rings of the whole set.
    std::vector<ModeSlot> slots;
    // The row depends on the order of the GameMode values: those up to BoatOnly go to the upper
    // row, later ones to the lower. Reordering the enum would move buttons between the rows.
    for (const ModeEntry& entry : modes)
        slots.push_back(
            AddModeSlot(entry.mode <= GameMode::BoatOnly ? upperModes.Object() : lowerModes.Object(), entry));

    const Handle<SceneObject> playObject = play.Object();
    const Handle<SceneObject> roomObject = roomButtons.Object();
    for (size_t index = 0; index < modes.size(); ++index) {
        const ModeEntry& entry = modes[index];
        Button& button = *slots[index].button;
        auto& toggle = button.Object().Add<GlimmetUI::ToggleAction>();
        // Choosing a mode releases the others, marks it alone, and shows the buttons that start it.
        std::vector<std::pair<Handle<Button>, Handle<SceneObject>>> everyMode;
        for (const ModeSlot& slot : slots)
            everyMode.emplace_back(*slot.button, *slot.ring);
        // The lambda outlives this loop, so it holds copies of the handles and of the flag, not
        // references to the locals.
        const Handle<Button> chosen = button;
        const bool isPrivate = entry.mode == GameMode::PrivateClassic;
        // When the PrivateClassic toggle fires, the other four buttons become interactable, its
        // ring alone is shown, the play button is hidden and the room buttons appear. The chosen
        // button's own interactable state is not touched here.
        toggle.onEvents.Add(Action(&toggle, [everyMode, chosen, isPrivate, playObject, roomObject] {
            for (const auto& [other, ring] : everyMode) {
                if (other != chosen)
                    other->interactable = true;
                ring->SetActive(other == chosen);
            }
            playObject->SetActive(!isPrivate);
            roomObject->SetActive(isPrivate);
        }));
        const Handle<GameModeSelection> choice = selection;
        const GameMode mode = entry.mode;
        // The click just reports the mode. The ring and the start buttons change when the toggle's
        // events run, not in this handler.
        button.clicked.Bind(&button, [choice, mode] { choice->SetGameMode(mode); });
        // No ring shows until a toggle has fired.
        slots[index].ring->SetActive(false);

        // The view has a separate pair of fields for each mode, so an entry added to the table
        // also needs a case here, or its button and toggle never reach the view.
        switch (entry.mode) {
        case GameMode::Classic:
            modeView.kingToggle = toggle, modeView.kingBtn = button;
            break;
        case GameMode::SharkOnly:
            modeView.mordaxToggle = toggle, modeView.mordaxBtn = button;
            break;
        case GameMode::BoatOnly:
            modeView.hunterToggle = toggle, modeView.hunterBtn = button;
            break;
        case GameMode::PrivateClassic:
            modeView.localToggle = toggle, modeView.localBtn = button;
            break;
        case GameMode::Rampage:
            modeView.RampageToggle = toggle, modeView.RampageBtn = button;
            break;
        }
    }
    // The selection gets the view after the loop, when its toggles and buttons are set.
    selection.ui = modeView;

    view.playButton = play;
    view.hostButton = host;
    view.joinButton = join;
    view.inputField = name;
    view.modeTxt = modeTitle;
    view.LobbyCanvas = root;
    // The windows are added after the screen's other controls, so that they stand above them.
    view.hostRoomWindow = AddHostRoomWindow(root);
    view.joinRoomWindow = AddJoinRoomWindow(root);
    return experience;
}
