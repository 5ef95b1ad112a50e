/*
 * Builds the windows for hosting and for joining a private room and returns the view that runs
 * each. Both follow the same path: a window, a column of widgets in its body, a transition that
 * starts closed, and last the view, which is given all of these. The builders only set the first
 * state; codes, status and guests are left empty for the views to fill.
 */
#include "content/screens/RoomWindows.h"

#include "content/screens/Builders.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/ScriptLocalization.h"
#include "ui/common/ViewTransitionEvents.h"
#include "ui/lobby/HostRoomView.h"
#include "ui/lobby/JoinRoomView.h"

namespace {

constexpr float codeSize = 190;

// A row for one guest, with an empty name. The host view gets it as a template because the number
// of guests is not known when the window is built.
Template NameCardTemplate() {
    return {"NameCard", [](SceneObject& card) {
                card.Add<WidgetRect>().SetSize({760, mainTheme.rowHeight});
                AddRoundedImage(card, "plate", mainTheme.panelInset, mainTheme.buttonRadius);
                AddLabel(card, "name", "", {760, mainTheme.rowHeight}, mainTheme.labelSize)
                    .Rectangle()
                    .Stretch(Insets::Sides(mainTheme.padding, 0));
            }};
}

} // namespace

HostRoomView& AddHostRoomWindow(SceneObject& parent) {
    const WindowParts window = AddWindow(parent, "hostRoomWindow", Translate("Lobby/Txt_HostRoomTitle"), {960, 1440});
    SceneObject& body = window.body->Object();

    AddLabel(body, "codeHeading", ScriptLocalization::LocalMultiplayer::Txt_ServerCode(), {0, 80}, mainTheme.labelSize)
        .color = mainTheme.mutedText;
    TextWidget& code = AddTitle(body, "codeLabel", "", {0, codeSize});
    code.color = mainTheme.mainAction;
    TextWidget& status = AddLabel(body, "statusLabel", "", {0, 110}, mainTheme.labelSize);
    AddLabel(body, "guestsHeading", Translate("Lobby/Txt_RoomGuests"), {0, 70}, mainTheme.smallSize).color =
        mainTheme.mutedText;
    // The column scrolls, so a long list of guests does not push the start button out of the
    // window.
    StackLayout& guests = AddScrollColumn(body, "guestPlayers", {860, 400}, mainTheme.spacing / 2);
    Button& start =
        AddMainButton(body, "startMatchButton", ScriptLocalization::LocalMultiplayer::Btn_StartMatch(), Icons::play);
    start.interactable = false; // Until a guest is in.

    ViewTransitionEvents& transition = AddClosedTransition(*window.root);
    return window.root->AddWith<HostRoomView>([&](HostRoomView& view) {
        view.nameCardTemplate = NameCardTemplate();
        view.closeButton = *window.closeButton;
        view.hostButton = start;
        view.codeLabel = code;
        view.statusLabel = status;
        // The view gets the column's object, the parent under which name cards belong.
        view.guestPlayers = guests.Object();
        view.transitionManager = transition;
    });
}

JoinRoomView& AddJoinRoomWindow(SceneObject& parent) {
    const WindowParts window = AddWindow(parent, "joinRoomWindow", Translate("Lobby/Txt_JoinRoomTitle"), {960, 900});
    SceneObject& body = window.body->Object();

    AddLabel(body, "codeHeading", ScriptLocalization::LocalMultiplayer::Txt_ServerCode(), {0, 80}, mainTheme.labelSize)
        .color = mainTheme.mutedText;
    // The length comes from the view's own constant, so the field and the view cannot disagree on
    // how long a code is.
    TextField& code = AddTextField(body, "codeField", "0000", JoinRoomView::fieldLength, {520, 0});
    code.isCode = true;
    TextWidget& status = AddLabel(body, "statusLabel", "", {0, 160}, mainTheme.labelSize);
    Button& join = AddMainButton(body, "joinRoomButton", Translate("Lobby/Btn_Join"), Icons::play);
    // The field starts empty, so there is no code to join with yet.
    join.interactable = false;

    ViewTransitionEvents& transition = AddClosedTransition(*window.root);
    return window.root->AddWith<JoinRoomView>([&](JoinRoomView& view) {
        view.closeButton = *window.closeButton;
        view.joinButton = join;
        view.inputField = code;
        view.statusLabel = status;
        view.transitionManager = transition;
    });
}
