/*
 * Turns the threat gathered in a run into a level and a partial fill of the HUD meter. Init finds
 * the alert templates and then subscribes; after that each ThreatUpdate adds to threatAmount,
 * recomputes the level, announces a rise and redraws the fill. levelsConfig must be set before
 * anything here asks for the thresholds. ShowThreatAlert uses the level that the latest update
 * left behind.
 */
#include "mordaxmode/run/ThreatLevelManager.h"

#include "mordaxmode/run/GameEvents.h"
#include "mordaxmode/run/ThreatLevel.h"
#include "platform/scene/SceneObject.h"
#include "ui/mordaxmode/ThreatLevelView.h"

#include <stdexcept>

void ThreatLevelManager::Init(Handle<ThreatLevelView> view, int32_t startingThreatLevel) {
    if (!levelsConfig)
        throw std::logic_error("the threat manager has no configuration");
    std::vector<Template> found;
    for (const Threshold& threshold : Thresholds()) {
        Template alert = threshold.alert.empty() || !findTemplate ? Template() : findTemplate(threshold.alert);
        if (!threshold.alert.empty() && !alert)
            throw std::invalid_argument("no template is called " + threshold.alert);
        // Pushed even when empty, so that alerts keeps the same indexes as the thresholds.
        found.push_back(std::move(alert));
    }
    // Stored after the whole loop has passed, so a throw above leaves the earlier alerts as they
    // were.
    alerts = std::move(found);

    threatLevelView = view;
    // Both start equal, so the starting level itself is not announced as a rise.
    oldThreatLevel = threatLevel = startingThreatLevel;
    GameEvents::Receive<MordaxModeEvents::ThreatUpdate>().Subscribe(this, &ThreatLevelManager::OnThreatUpdated);
}

int32_t ThreatLevelManager::GetThreatLevelFromAmount(int32_t amount) const {
    const std::vector<Threshold>& thresholds = Thresholds();
    // Relies on rising amounts. With thresholds 100 and 250, 99 gives level 0, 100 gives 1 and 250
    // gives 2.
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i].amount > amount)
            return static_cast<int32_t>(i);
    return static_cast<int32_t>(thresholds.size());
}

void ThreatLevelManager::CalcSliderValues(int32_t currVal) {
    sliderValues.prevVal = 0;
    for (const Threshold& threshold : Thresholds()) {
        if (threshold.amount > currVal) {
            sliderValues.nextVal = threshold.amount;
            return;
        }
        sliderValues.prevVal = threshold.amount;
    }
    // Past the last threshold both ends are equal, which leaves no span to divide by;
    // OnThreatUpdated therefore skips the share at the top level.
    sliderValues.nextVal = sliderValues.prevVal;
}

void ThreatLevelManager::OnThreatUpdated(const MordaxModeEvents::ThreatUpdate& update) {
    threatAmount += update.threatAmount;
    threatLevel = GetThreatLevelFromAmount(threatAmount);

    if (threatLevel > oldThreatLevel) {
        // Raised before publishing, so an update that arrives during the call does not announce
        // this level again. A jump over several thresholds is announced once, with the level it
        // ends on.
        oldThreatLevel = threatLevel;
        // The run answers at once, inside this call, before the meter shows the new level.
        GameEvents::Publish(MordaxModeEvents::ThreatLevelUp{threatLevel, static_cast<ThreatLevel>(threatLevel - 1)});
        threatLevelView->ShowMessage(std::nullopt, messageSeconds);
        // Fills every step below the new level, since a jump from 0 to 2 passes step 0 and step 1
        // at once.
        for (int32_t level = 0; level < threatLevel; ++level)
            threatLevelView->SetFillValueToLevel(level, 1);
    }

    // At the top level the meter is full and the last share is kept.
    if (static_cast<size_t>(threatLevel) < Thresholds().size()) {
        CalcSliderValues(threatAmount);
        latestPercent = sliderValues.Prog(threatAmount) / sliderValues.Delta();
        threatLevelView->SetFillValueToLevel(threatLevel, latestPercent);
    }
}

void ThreatLevelManager::ShowThreatAlert() {
    // Level 0 has crossed no threshold and so has no alert; level 1 uses alerts[0].
    if (threatLevel < 1 || static_cast<size_t>(threatLevel) > alerts.size())
        return;
    const Template& alert = alerts[static_cast<size_t>(threatLevel - 1)];
    if (alert)
        Start(DestroyAlert(alert.Instantiate(Vec3{}, Quat{}, alertHolder)));
}

Routine ThreatLevelManager::DestroyAlert(Handle<SceneObject> alert) {
    co_await Seconds(alertSeconds);
    // The alert may have been destroyed during the wait, for instance along with its parent.
    if (alert)
        Destroy(alert);
}
