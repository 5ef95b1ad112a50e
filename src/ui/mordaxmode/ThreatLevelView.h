#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ImageWidget;
class TextWidget;

// The run's threat meter on the HUD: one image for each threat level, filled as the level is neared, and a
// message when a level is reached.
class ThreatLevelView : public Component {
public:
    static constexpr std::string_view defaultMessage = "NEW THREAT!";

    Handle<TextWidget> messageText;
    std::vector<Handle<ImageWidget>> fillLevels; // index = ThreatLevel value

    // Shows `message`, or the default one, for `hideDelay` seconds of game time. A new message restarts the wait.
    void ShowMessage(std::optional<std::string> message, float hideDelay);
    void HideMessage();
    // Throws std::out_of_range for a level without an image.
    void SetFillValueToLevel(int32_t level, float value);
    // Raises the run's threat as a kill would.
    void IncreaseThreat(int32_t amount);

private:
    RoutineHandle messageRoutine;
};
