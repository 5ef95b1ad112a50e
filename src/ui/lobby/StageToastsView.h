#pragma once

#include "mordaxmode/run/StageUnlocksConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <map>
#include <string>
#include <vector>

// Greets the player in the lobby with a toast for each stage that the last run unlocked, one after another, and then
// forgets them.
class StageToastsView : public Component {
public:
    StageUnlocksConfig config;
    // The toasts named by the stages' `unlockToast`; set by the content.
    std::map<std::string, Template, std::less<>> toastTemplates;
    std::vector<std::string> stagesToUnlock;

    // Called by the lobby when it starts.
    void Init();
    // A hook for trying a toast by hand.
    void TestToasts(StageType stage);

private:
    Routine ShowToasts();
};
