/*
 * Opens the rating window on a canvas of its own and turns each of its three buttons into one call
 * on the rating service, after which the whole prompt is destroyed.
 */
#include "content/screens/RatingPrompt.h"

#include "content/screens/Builders.h"
#include "platform/scene/Scenes.h"
#include "platform/services/LocalRating.h"
#include "platform/widgets/Icons.h"

namespace {

// Above the lobby and its dialogs, below the help page.
constexpr int promptSortOrder = 800;
constexpr std::string_view promptName = "ratingPrompt";

} // namespace

void ShowRatingPrompt(LocalRating& rating, const RatingTexts& texts) {
    // The name doubles as a guard: while a prompt is open, another call does nothing.
    if (Scenes::FindByName(promptName))
        return;

    SceneObject& root = SceneObject::Create(std::string(promptName));
    AddScreenCanvas(root, promptSortOrder);
    const WindowParts window = AddWindow(root, "window", texts.title, {940, 900});
    const Handle<SceneObject> prompt = root;
    const Handle<LocalRating> service = rating;
    // Makes a click handler from a member function such as &LocalRating::Rate. It captures
    // handles, not references, so if the service is gone by the time of the click, its call is
    // skipped and the prompt still closes.
    const auto answer = [prompt, service](void (LocalRating::*choice)()) {
        return [prompt, service, choice] {
            if (service)
                ((*service).*choice)();
            Destroy(prompt);
        };
    };
    window.closeButton->clicked.Bind(window.root, answer(&LocalRating::Postpone));

    SceneObject& body = window.body->Object();
    AddLabel(body, "message", texts.message, {0, 300});
    Button& rate = AddMainButton(body, "rateButton", texts.rateButton, Icons::star);
    rate.clicked.Bind(&rate, answer(&LocalRating::Rate));
    Button& later = AddButton(body, "postponeButton", texts.postponeButton, mainTheme.secondary);
    later.clicked.Bind(&later, answer(&LocalRating::Postpone));
}
