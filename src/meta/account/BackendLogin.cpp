/*
 * Starts the device login and carries out what follows its answer. OnBackendLoginSuccess runs the
 * steps in a fixed order: events and support first, then the merge of the backend's data into the
 * local progress, then attribution, and last the push of the merged result. The analytics steps go
 * through the shared `analytics` actions. Milestones are remembered in the prefs by the
 * confirmation callback, which DueAttributionMilestone reads at a later login.
 */
#include "meta/account/BackendLogin.h"

#include "core/io/DeviceIDManager.h"
#include "core/settings/Prefs.h"
#include "flow/boot/GDPRAcceptance.h"
#include "flow/services/Service.h"
#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "meta/progress/Progress.h"
#include "platform/base/Guarded.h"
#include "platform/base/Log.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/services/AttributionService.h"
#include "platform/services/SupportService.h"

namespace BackendLogin {
namespace {

constexpr std::string_view roundOneKey = "RoundOneComplete";
constexpr std::string_view roundTwoKey = "RoundTwoComplete";

// The other services' steps go on their own, so that one that fails cannot keep the progress from being merged.
template <class Step>
void Apart(Step&& step) {
    Guarded(nullptr, std::forward<Step>(step));
}

void StartRetention(const UserData& userData) {
    if (userData.empty())
        analytics->commenceInitialRetentionLogs();
    else
        analytics->initialRetentionContinue(userData);
}

void ReportConsent() {
    if (!*GDPRAcceptance::Accepted)
        return;
    // The flag is cleared after the report, so one acceptance is reported once, and a report that
    // throws leaves it set for the next login.
    analytics->eulaAccepted(true);
    GDPRAcceptance::Accepted = false;
}

void LogInToSupport() {
    if (auto* support = Engine::Find<SupportService>())
        support->LogIn({.identifier = DeviceIDManager::GetDeviceID(), .email = ""});
}

void ReportNewAccount(const LoginAnswer& answer) {
    if (!answer.isNewAccount)
        return;
    analytics->accountCreated();
    analytics->freshInstall();
}

void MergeProgress(const LoginAnswer& answer) {
    Progress* progress = Service::GetProgress();
    // Leaving here keeps hasMergedProgress unset, since nothing was merged.
    if (!progress) {
        LogWarning("The backend's copy of the progress was not merged: there is no progress store");
        return;
    }
    // A player without backend data keeps the local values as they are; the inventory below is
    // merged either way.
    if (!answer.userData.empty()) {
        std::map<std::string, std::string> values;
        for (const auto& [key, entry] : answer.userData)
            values[key] = entry.value;
        progress->MergePrefsAndBackend(values);
    }
    if (!Prefs::GetBool("HasFirstBackendLogin"))
        Prefs::SetBool("HasFirstBackendLogin", true);
    std::vector<std::string> itemIds;
    for (const OwnedItem& item : answer.inventory)
        itemIds.push_back(item.itemId);
    progress->MergeBackendInventory(itemIds);
    // Set last, so that a merge that throws does not count as done.
    Account::hasMergedProgress = true;
}

void StartAttribution() {
    if (auto* attribution = Engine::Find<AttributionService>())
        attribution->Start({.appToken = Engine::Get<Settings>().Get("attributionAppToken"),
                            .environment = AttributionEnvironment::Production,
                            .logsVerbosely = true,
                            .eventSucceeded = &OnAttributionEventSucceeded});
}

void SendDueMilestone() {
    // One login sends one milestone at most, and sending stores nothing: until attribution
    // confirms it, the same one stays due at the next login.
    switch (DueAttributionMilestone()) {
    case AttributionMilestone::RoundOne:
        analytics->logAttributionRoundOne();
        break;
    case AttributionMilestone::RoundTwo:
        analytics->logAttributionRoundTwo();
        break;
    case AttributionMilestone::None:
        break;
    }
}

void PushMergedProgress() {
    if (Progress* progress = Service::GetProgress())
        progress->UpdateBackendUserData();
}

} // namespace

void LogInUnlessLoggedIn() {
    if (!*Account::isLoggedIn)
        Account::LoginWithDeviceId(&OnBackendLoginSuccess, &OnBackendLoginError);
}

void OnBackendLoginSuccess(const LoginAnswer& answer) {
    Apart([&] { StartRetention(answer.userData); });
    Apart(ReportConsent);
    Apart(LogInToSupport);
    Apart([&] { ReportNewAccount(answer); });
    // The merge is not set apart like its neighbours: if it throws, the function ends here, and
    // the push below cannot send progress that lacks the backend's part.
    MergeProgress(answer);
    // Attribution starts before the milestone goes out, because the start hands over the callback
    // that records the confirmation.
    Apart(StartAttribution);
    Apart(SendDueMilestone);
    PushMergedProgress();
}

void OnBackendLoginError(const BackendError& error) {
    LogWarning("The backend login failed: {}", BackendExt::GetFormattedError(error));
}

AttributionMilestone DueAttributionMilestone() {
    if (!Prefs::HasKey("TotalMatches"))
        return AttributionMilestone::None;
    const int matches = Prefs::GetInt("TotalMatches");
    const bool hasRoundOne = Prefs::HasKey(roundOneKey);
    // From 30 matches on, the second milestone goes first. With 35 matches and neither confirmed,
    // RoundTwo is due; once that is confirmed, a later login still brings RoundOne.
    if (matches >= 30)
        return !Prefs::HasKey(roundTwoKey) ? AttributionMilestone::RoundTwo
               : !hasRoundOne              ? AttributionMilestone::RoundOne
                                           : AttributionMilestone::None;
    // With 5 matches nothing is due; with 6 to 29, RoundOne is due until its key exists. The key's
    // presence decides, not its value.
    return matches >= 6 && !hasRoundOne ? AttributionMilestone::RoundOne : AttributionMilestone::None;
}

void OnAttributionEventSucceeded(const AttributionConfirmation& confirmation) {
    // The callback id has to equal the prefs key, as the same constants serve for both; a
    // confirmation with another id is ignored.
    if (confirmation.callbackId == roundOneKey)
        Prefs::SetBool(roundOneKey, true);
    else if (confirmation.callbackId == roundTwoKey)
        Prefs::SetBool(roundTwoKey, true);
}

} // namespace BackendLogin
