/*
 * Builds the message dialog under the given root: a canvas and blocker, a panel with text, two
 * choice buttons and a close button, and a loading image that stands apart from the panel. A
 * DialogPanel on the same root receives the widgets, after which the parts it shows are switched
 * off. No click is bound here, so the buttons do nothing by this code alone.
 */
#include "content/screens/Dialogs.h"

#include "content/screens/Builders.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/common/DialogPanel.h"

namespace {

const Theme& theme = mainTheme;
constexpr Vec2 panelSize = {920, 720};

} // namespace

DialogPanel& AddDialogPanel(SceneObject& root) {
    AddScreenCanvas(root, dialogSortOrder);
    ImageWidget& blocker = AddBackdrop(root, "blocker");

    ImageWidget& panel = AddPanel(root, "messagePanel", panelSize);
    SceneObject& messagePanel = panel.Object();
    // The text is as wide as the panel's 920 less one padding on each side, and starts empty.
    TextWidget& text = AddLabel(messagePanel, "messagePanelText", "", {panelSize.x - 2 * theme.padding, 380});
    text.Rectangle().Pin(Anchor::top, {0, -theme.padding * 2});

    // Yes stands on the right, where the thumb rests.
    StackLayout& choices = AddRow(messagePanel, "choices", theme.spacing);
    choices.Rectangle().Pin(Anchor::bottom, {0, theme.padding * 1.2f}).SetSizeDelta({panelSize.x, theme.buttonHeight});
    Button& cancel = AddButton(choices.Object(), "cancelButton", Translate("Dialog/Btn_No"), theme.secondary, {360, 0});
    Button& confirm = AddMainButton(choices.Object(), "confirmButton", Translate("Dialog/Btn_Yes"), nullptr, {360, 0});

    Button& close = AddIconButton(messagePanel, "continueButton", Icons::close, theme.danger);
    close.Rectangle().Pin(Anchor::topRight, {theme.spacing, theme.spacing});

    ImageWidget& loading = AddRoundedImage(root, "loadingImg", theme.panel, theme.panelRadius);
    loading.Rectangle().Pin(Anchor::center).SetSizeDelta({260, 260});
    AddIcon(loading.Object(), "hourglass", Icons::hourglass, 120);

    DialogPanel& dialog = root.AddWith<DialogPanel>([&](DialogPanel& added) {
        added.continueButton = close;
        added.confirmButton = confirm;
        added.cancelButton = cancel;
        added.blocker = blocker.Object();
        added.messagePanel = messagePanel;
        added.messagePanelText = text;
        added.loadingImg = loading;
    });
    // The row that holds the choices is not in this list and stays active, so a choice appears
    // once the panel and its two buttons are activated. The text needs no entry, as it is hidden
    // along with its panel.
    for (SceneObject* hidden :
         {&blocker.Object(), &messagePanel, &loading.Object(), &confirm.Object(), &cancel.Object(), &close.Object()})
        hidden->SetActive(false);
    return dialog;
}
