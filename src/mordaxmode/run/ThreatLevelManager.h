#pragma once

#include "core/ui/SliderValues.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "mordaxmode/run/ThreatLevelsConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class ThreatLevelView;

// The run's threat meter: every kill adds its score to the threat, and crossing a threshold raises the threat level,
// which the run answers with bonus time and stronger spawns. Owns the meter's fills on the HUD and the alerts.
class ThreatLevelManager : public Component {
public:
    static constexpr float messageSeconds = 1.5f;
    static constexpr double alertSeconds = 2.5;

    std::shared_ptr<const ThreatLevelsConfig> levelsConfig;
    // The template that a threshold's alert names; empty for a name that the content does not know.
    std::function<Template(std::string_view name)> findTemplate;
    Handle<SceneObject> alertHolder; // the parent of the alerts

    Handle<ThreatLevelView> threatLevelView;
    SliderValues sliderValues;
    int32_t oldThreatLevel = 0; // the highest level announced so far
    int32_t threatLevel = 0;    // thresholds reached
    float latestPercent = 0;    // from the last threshold reached toward the next
    int32_t threatAmount = 0;

    // Starts listening to the run's ThreatUpdate. Throws, before listening, when there is no configuration or an
    // alert names no template.
    void Init(Handle<ThreatLevelView> view, int32_t startingThreatLevel);
    // The alert of the threshold that was reached last, for a while. Called by the run after a level-up.
    void ShowThreatAlert();

    // The number of thresholds that `amount` has reached.
    int32_t GetThreatLevelFromAmount(int32_t amount) const;
    // The thresholds on either side of `currVal`: the last one reached (0 when none) and the next one.
    void CalcSliderValues(int32_t currVal);
    void OnThreatUpdated(const MordaxModeEvents::ThreatUpdate& update);

private:
    Routine DestroyAlert(Handle<SceneObject> alert);

    const std::vector<Threshold>& Thresholds() const { return levelsConfig->thresholds; }

    std::vector<Template> alerts; // one for each threshold, empty where it has none
};
