/*
 * Builds the help page as a scene object found by its name, fills a scrolling column with a
 * question and an answer for each topic, and lets two buttons destroy it. No open flag is kept:
 * the named object itself is the state, so destroying it allows the page to be shown again.
 */
#include "content/screens/HelpPage.h"

#include "content/screens/Builders.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scenes.h"

#include <fmt/format.h>

namespace {

// Above every screen of the game, the dialogs included.
constexpr int helpSortOrder = 900;
constexpr std::string_view pageName = "helpPage";

std::string Term(std::string_view id) {
    return Translate(fmt::format("Support/{}", id));
}

} // namespace

void ShowHelpPage(const SupportOptions&) {
    // The lookup and the creation below must use the same name, or a second page would open over
    // the first.
    if (Scenes::FindByName(pageName))
        return;

    SceneObject& root = SceneObject::Create(std::string(pageName));
    AddScreenCanvas(root, helpSortOrder).Rectangle();
    const WindowParts window = AddWindow(root, "window", Term("Txt_Title"), {980, 1560});
    // Both closing buttons copy this handle, since they run after the function has returned.
    const Handle<SceneObject> page = root;
    window.closeButton->clicked.Bind(window.root, [page] { Destroy(page); });

    StackLayout& topicsList = AddScrollColumn(window.body->Object(), "topics", {880, 1080}, mainTheme.spacing / 4);
    // The topic "Coins" makes the objects "questionCoins" and "answerCoins" from the terms
    // "Support/Txt_QuestionCoins" and "Support/Txt_AnswerCoins".
    for (const char* topic : helpTopics) {
        TextWidget& question = AddLabel(topicsList.Object(), fmt::format("question{}", topic),
                                        Term(fmt::format("Txt_Question{}", topic)), {0, 110}, mainTheme.labelSize);
        question.color = mainTheme.mainAction;
        question.alignment = Anchor::bottom;
        // Close under its question, with the list's spacing before the next.
        AddLabel(topicsList.Object(), fmt::format("answer{}", topic), Term(fmt::format("Txt_Answer{}", topic)),
                 {0, 170}, mainTheme.smallSize)
            .alignment = Anchor::top;
    }
    Button& done = AddMainButton(window.body->Object(), "doneButton", Term("Btn_Close"));
    done.clicked.Bind(&done, [page] { Destroy(page); });
}
