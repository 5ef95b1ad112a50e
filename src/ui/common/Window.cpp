/*
 * Keeps the enabled windows on a stack shared by all instances and renumbers it whenever one is
 * enabled or disabled. The window whose level equals windowLevel is the topmost, and only that one
 * may answer Back.
 */
#include "ui/common/Window.h"

#include "flow/lobby/Lobby.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetQueries.h"
#include "ui/common/BackPress.h"

#include <algorithm>

void Window::OnStart() {
    Lobby::EscapeButtonPressed->Add(this, &Window::OnEscapeButtonPressed);
}

void Window::OnEnable() {
    openWindows->push_back(*this);
    Renumber();
    Lobby::inMainScreen = false;
}

void Window::OnDisable() {
    std::erase(*openWindows, Handle<Window>(*this));
    // Renumber no longer reaches this window once it is off the stack, so its level is cleared
    // here.
    myLevel = 0;
    Renumber();
    if (openWindows->empty())
        Lobby::inMainScreen = true;
}

void Window::OnEnd() {
    Lobby::EscapeButtonPressed->Remove(this, &Window::OnEscapeButtonPressed);
    if (closeButton)
        closeButton->clicked.Clear();
}

void Window::OnEscapeButtonPressed() {
    if (BackPress::IsAnswered() || myLevel != windowLevel || !closeButton)
        return;
    // A dialog over the window takes the press itself.
    if (!WidgetQueries::ReachablePoint(closeButton->Object()))
        return;
    BackPress::MarkAnswered();
    // Runs the button's own listeners, so Back does whatever they do for a press.
    closeButton->clicked.Invoke();
}

void Window::Renumber() {
    // Empty handles go first, because the loop below dereferences each one that remains.
    std::erase_if(*openWindows, [](const Handle<Window>& window) { return !window; });
    // Closing the second of three windows turns levels 1 and 3 into 1 and 2, with windowLevel at
    // 2.
    for (size_t level = 0; level < openWindows->size(); ++level)
        (*openWindows)[level]->myLevel = static_cast<int>(level) + 1;
    windowLevel = static_cast<int>(openWindows->size());
}
