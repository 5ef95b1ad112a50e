/*
 * Builds the loading screen under its own root: a full backdrop, the title, an hourglass and a tip
 * line. The tip's object carries the LoadingScreenMessages that writes into it, and the
 * LoadingScreenView on the root refers to that component. The root is left inactive, so whoever
 * needs the screen has to activate it.
 */
#include "content/screens/LoadingScreen.h"

#include "content/screens/Builders.h"
#include "content/screens/Dialogs.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Icons.h"
#include "ui/loading/LoadingMessages.h"
#include "ui/loading/LoadingScreenMessages.h"
#include "ui/loading/LoadingScreenView.h"

namespace {

const Theme& theme = mainTheme;

} // namespace

LoadingScreenView& AddLoadingScreen(SceneObject& root) {
    AddScreenCanvas(root, loadingScreenSortOrder);
    // It covers the lobby whole and takes every press.
    ImageWidget& sea = AddRoundedImage(root, "sea", theme.panelInset, 0);
    sea.lowerTint = Color::white.Shaded(0.7f);
    sea.Rectangle().blocksPointer = true;

    AddTitle(root, "title", Translate("Title/Txt_Title")).Rectangle().Pin(Anchor::center, {0, 260});
    TextWidget& waiting = AddIcon(root, "hourglass", Icons::hourglass, 110);
    waiting.color = theme.mainAction;
    waiting.Rectangle().Pin(Anchor::center, {0, -20});

    TextWidget& tip = AddLabel(root, "loadingTip", "", {900, 240});
    tip.color = theme.mutedText;
    tip.Rectangle().Pin(Anchor::bottom, {0, 260});
    // The messages are loaded once, while the screen is built, and shared as constant data.
    tip.Object().AddWith<LoadingScreenMessages>([&](LoadingScreenMessages& messages) {
        messages.messageText = tip;
        messages.messagesConfig = std::make_shared<const LoadingMessages>(LoadingMessages::Load());
    });

    // The find result is dereferenced directly, which relies on the messages component having been
    // added to the tip just above.
    LoadingScreenView& view = root.AddWith<LoadingScreenView>(
        [&](LoadingScreenView& added) { added.loadingScreenMessages = *tip.Object().Find<LoadingScreenMessages>(); });
    root.SetActive(false);
    return view;
}
