#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

#include <vector>

class Button;

// A lobby window. While it is enabled it stands on the stack of open windows, and the lobby is off its main screen;
// Back clicks its close button when it is the topmost window and nothing covers that button.
class Window : public Component {
public:
    Handle<Button> closeButton;
    int myLevel = 0; // Its place on the stack, from 1 at the bottom; 0 while closed.

    static inline Resettable<int> windowLevel; // How many windows are open.

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnd() override;

private:
    void OnEscapeButtonPressed();

    // Oldest first. The levels follow the windows that are still open, so closing them in any order leaves the last
    // one opened on top.
    static inline Resettable<std::vector<Handle<Window>>> openWindows;
    static void Renumber();
};
