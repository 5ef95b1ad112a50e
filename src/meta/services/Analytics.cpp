/*
 * Sends the game's events to the backend and the attribution service, and follows a new player
 * through the first ten minutes. The event methods build a JSON body and hand it to BackendLog,
 * which drops it unless a login has set CanLog and a backend client exists. OnWake subscribes to
 * the login and gives BackendLogin a table of callbacks, which is how the funnel gets started or
 * resumed. The funnel is a routine that sends the active scene at fixed times counted from the
 * first login, whose time is kept in the player's backend data.
 */
#include "meta/services/Analytics.h"

#include "core/settings/Prefs.h"
#include "meta/account/Account.h"
#include "meta/account/BackendExt.h"
#include "meta/account/BackendLogin.h"
#include "mordaxmode/run/StageType.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/BackendClient.h"

namespace {

// The first ten minutes of a player, as twenty points half a minute apart.
constexpr int funnelPoints = 20;
constexpr TimeSpan funnelSpacing{30.0};
// Twenty times 30 seconds is 600 seconds. InitialRetentionContinue uses it as the cut-off, so it
// follows the two constants above if either changes.
constexpr TimeSpan funnelLength = funnelSpacing * funnelPoints;

// The index counts from 0 and is shifted by one: index 0 falls 30 seconds after the first login
// and index 19 at 600 seconds, the very end of the funnel.
DateTime FunnelPoint(DateTime firstLogin, int index) {
    return firstLogin + funnelSpacing * (index + 1);
}

// Keeps the order of the values, so a position in the JSON array means the same as in the vector.
// An empty vector gives an empty array.
Json FloatList(const std::vector<float>& values) {
    Json::Array items;
    for (const float value : values)
        items.emplace_back(value);
    return Json(std::move(items));
}

Json IntegerList(const std::vector<int>& values) {
    Json::Array items;
    for (const int value : values)
        items.emplace_back(value);
    return Json(std::move(items));
}

// `tokenSetting` is the name of a setting, and the token is read from the settings under it.
// Nothing is sent before a login, when there would be no player id to attach.
void LogAttributionRound(std::string_view tokenSetting, std::string callbackId) {
    auto* attribution = Engine::Find<AttributionService>();
    if (!Analytics::CanLog || !attribution)
        return;
    const std::string& backendId = Account::playerID;
    // The id is added to the session's parameters as well as to this event's own below.
    attribution->AddSessionPartnerParameter("backend_id", backendId);
    attribution->Track({.token = Engine::Get<Settings>().Get(tokenSetting),
                        .callbackId = std::move(callbackId),
                        .partnerParameters = {{"backend_id", backendId}}});
}

} // namespace

void Analytics::OnWake() {
    // CanLog is set through this subscription, so without it BackendLog would go on dropping
    // events.
    Account::LoggedIn->Add(this, &Analytics::OnLoggedIn);
    // Bound to this object, so that they fall silent when it ends.
    *BackendLogin::analytics = {
        .commenceInitialRetentionLogs = {this, &Analytics::CommenceInitialRetentionLogs},
        .initialRetentionContinue = {this, &Analytics::InitialRetentionContinue},
        .eulaAccepted = {this, [](bool isAccepted) { EULA::Accepted(isAccepted); }},
        .accountCreated = {this, [] { AccountInfo::Created(); }},
        .freshInstall = {this, [] { AccountInfo::FreshInstall(); }},
        .logAttributionRoundOne = {this, [] { LogAttributionRoundOne(); }},
        .logAttributionRoundTwo = {this, [] { LogAttributionRoundTwo(); }},
    };
}

// A focus change before the login leaves no trace, because BackendLog drops it and keeps no queue.
// The same holds for pausing and quitting.
void Analytics::OnFocus(bool hasFocus) {
    BackendLog("OnApplicationFocus", Json::Object{{"HasFocus", hasFocus}});
}

void Analytics::OnPause(bool isPaused) {
    BackendLog("OnApplicationPause", Json::Object{{"IsPaused", isPaused}});
}

void Analytics::OnQuit() {
    BackendLog("OnApplicationQuit");
}

void Analytics::OnLoggedIn() {
    // Must come first: LobbyLoadTime goes through BackendLog, which would drop the event while
    // this is false.
    CanLog = true;
    const std::string loadTime = Prefs::GetString("InitialLoadTime");
    // An empty text means that no load time was stored, which is no error, so it passes without
    // the warning below.
    if (loadTime.empty())
        return;
    if (const std::optional<float> seconds = ParseFloat(loadTime))
        AppEvents::LobbyLoadTime(*seconds);
    else
        LogWarning("The stored load time \"{}\" is no number", loadTime);
}

// The common way out for backend events. A call that cannot be sent is dropped silently, so
// callers need not check for a login or a backend. Without a body an empty Json value is sent.
void Analytics::BackendLog(const std::string& eventName, std::optional<Json::Object> body) {
    auto* backend = Engine::Find<BackendClient>();
    if (!CanLog || !backend)
        return;
    backend->Send(
        BackendCall::RecordEvent{.eventName = eventName, .body = body ? Json(std::move(*body)) : Json()},
        [eventName](const EventAnswer& answer) { LogInfo("Logged {} as event {}", eventName, answer.eventId); },
        [](const BackendError& error) { LogError("{}", BackendExt::GetDetailedError(error)); });
}

// The count starts at 0, so the point at 30 seconds is sent as 0 and the last one as 19.
void Analytics::LogCurrentScene(int funnelCount) {
    BackendLog("InitialRetentionLogEvent",
               Json::Object{{"CurrentScene", Scenes::ActiveName()}, {"FunnelCount", funnelCount}});
}

void Analytics::LogAttributionRoundOne() {
    LogAttributionRound("attributionRoundOneToken", "RoundOneComplete");
}

void Analytics::LogAttributionRoundTwo() {
    LogAttributionRound("attributionRoundTwoToken", "RoundTwoComplete");
}

// Only asks for an interstitial to be loaded and shows nothing. Without an ad service it does
// nothing.
void Analytics::CallAd() {
    if (auto* ads = Engine::Find<AdService>())
        ads->LoadInterstitial();
}

// The start of the funnel for a first login. One reading of the clock serves both the stored stamp
// and the running funnel, so a later session that reads the stamp works from the same moment.
void Analytics::CommenceInitialRetentionLogs() {
    const DateTime now = DateTime::UtcNow();
    if (auto* backend = Engine::Find<BackendClient>())
        backend->Send(BackendCall::WriteUserData{.data = {{"FirstLoginTimeStamp", now.ToString()}}});
    // Runs even without a backend client; in that case no stamp is written.
    StartFunnel(now);
}

// Picks the funnel up again in a later session. A missing stamp, one that cannot be parsed and one
// that is too old all mean no funnel. For a first login at 12:00:00, a return at 12:04:00 resumes
// it, while one at exactly 12:10:00 does not, as the comparison is strict.
void Analytics::InitialRetentionContinue(const UserData& userData) {
    const auto stamp = userData.find("FirstLoginTimeStamp");
    if (stamp == userData.end())
        return;
    const std::optional<DateTime> firstLogin = DateTime::Parse(stamp->second.value);
    if (firstLogin && DateTime::UtcNow() < *firstLogin + funnelLength)
        StartFunnel(*firstLogin);
}

void Analytics::StartFunnel(DateTime firstLogin) {
    // Once in a process, however often the player logs in.
    if (hasFunnelStarted)
        return;
    // Set before the routine starts, so that a further call finds it already true.
    hasFunnelStarted = true;
    funnel = Start(FollowFunnel(firstLogin));
}

// Points missed while the game slept go out one a second once it wakes.
Routine Analytics::FollowFunnel(DateTime firstLogin) {
    // Points that passed before this routine began are skipped, not sent late. Resuming 95 seconds
    // after the first login passes over those at 30, 60 and 90 seconds, so index starts at 3 and
    // the next point is due at 120.
    int index = 0;
    while (index < funnelPoints && FunnelPoint(firstLogin, index) <= DateTime::UtcNow())
        ++index;
    // Each pass compares the clock with the point's fixed time instead of adding up the waits, so
    // delays do not build up. A point can go out about a second late, and one pass sends at most
    // one.
    while (index < funnelPoints) {
        if (DateTime::UtcNow() >= FunnelPoint(firstLogin, index))
            LogCurrentScene(index++);
        co_await RealSeconds(1);
    }
}

// The keys "map" and "gameType" return in the end-of-match events, so a rename here would have to
// be made there too.
void Analytics::Match::Start(std::string_view map, std::string_view gameType, int playersInRoom) {
    BackendLog("MatchStarted", Json::Object{{"map", map}, {"gameType", gameType}, {"playersInRoom", playersInRoom}});
}

// Sends the local player's totals as one event, with the times per boat level as an array in level
// order as the summary holds them.
void Analytics::Match::Events(const Summary& summary) {
    BackendLog("MatchEvents", Json::Object{
                                  {"timeAsMordax", summary.timeAsMordax},
                                  {"timeAsBoat", summary.timeAsBoat},
                                  {"timePerLevelBoat", FloatList(summary.timePerLevelBoat)},
                                  {"pointsPerSecond", summary.pointsPerSecond},
                                  {"bonusBoatCaught", summary.bonusBoatCaught},
                                  {"swimmersCollectedAsMordax", summary.swimmersCollectedAsMordax},
                                  {"swimmersCollectedAsBoat", summary.swimmersCollectedAsBoat},
                                  {"boatsDestroyedAsMordax", summary.boatsDestroyedAsMordax},
                                  {"boatsDestroyedAsBoat", summary.boatsDestroyedAsBoat},
                                  {"playerSourceScore", summary.playerSourceScore},
                                  {"otherSourceScore", summary.otherSourceScore},
                              });
}

void Analytics::Match::End(std::string_view map, std::string_view gameType, std::string_view matchResult,
                           std::string_view resultEntity, int score) {
    // The score travels as text, so 1200 is sent as "1200", unlike the numbers in the other match
    // events. Sending a number would change the field's type for whoever reads the events.
    BackendLog("MatchEnded", Json::Object{{"map", map},
                                          {"gameType", gameType},
                                          {"matchResult", matchResult},
                                          {"resultEntity", resultEntity},
                                          {"score", std::to_string(score)}});
}

// A TimeSpan is sent as its plain count of seconds, and the times per level as an array.
void Analytics::Match::General(std::string_view map, std::string_view gameType, TimeSpan timeFirstMordax,
                               const std::vector<float>& timePerLevelMordax) {
    BackendLog("MatchEndGeneral", Json::Object{{"map", map},
                                               {"gameType", gameType},
                                               {"timeFirstMordax", timeFirstMordax.count()},
                                               {"timePerLevelMordax", FloatList(timePerLevelMordax)}});
}

// The array carries no names or ids: a score can be told apart only by its position, which is the
// one the caller gave it.
void Analytics::Match::PlayerScores(const std::vector<int>& scoreAverages) {
    BackendLog("MatchEndGeneralPlayerScores", Json::Object{{"scoreAverages", IntegerList(scoreAverages)}});
}

// The stage is sent by its enumerator's name, so renaming one would split its results between two
// names in the collected data.
void Analytics::NewMordaxMode::GameEnded(StageType stage, const Results& results) {
    BackendLog("MordaxModeResults", Json::Object{
                                        {"stage", EnumName(stage)},
                                        {"score", results.score},
                                        {"highScore", results.highScore},
                                        {"coins", results.coins},
                                        {"sharkPoints", results.sharkPoints},
                                        {"completion", results.completion},
                                        {"bestCompletion", results.bestCompletion},
                                        {"stars", results.stars},
                                        {"boosted", results.boosted},
                                        {"addedTime", results.addedTime},
                                        {"revived", results.revived},
                                        {"secondsPlayed", results.secondsPlayed},
                                        {"scoreMult", results.scoreMult},
                                        {"coinMult", results.coinMult},
                                        {"extraTime", results.extraTime},
                                        {"healthDrop", results.healthDrop},
                                        {"invulnerability", results.invulnerability},
                                        {"magnet", results.magnet},
                                    });
}

void Analytics::NewMordaxMode::DoubledCoins() {
    BackendLog("MordaxModeDoubledCoins");
}

void Analytics::NewMordaxMode::FinishedStageOBStep(int stepIndex) {
    BackendLog("FinishedStageOBStep", Json::Object{{"stepIndex", stepIndex}});
}

void Analytics::NewMordaxMode::FinishedLobbyOBStep(int stepIndex) {
    BackendLog("FinishedLobbyOBStep", Json::Object{{"stepIndex", stepIndex}});
}

void Analytics::NewMordaxMode::FinishedOnboarding() {
    BackendLog("FinishedOnboarding");
}

// The key "True" holds the player's answer, so a refusal is still sent, as "True": false.
void Analytics::EULA::Accepted(bool isAccepted) {
    BackendLog("TOS_PP_EULA", Json::Object{{"True", isAccepted}});
}

void Analytics::Lobby::EnteredStore() {
    BackendLog("EnteredStore");
}

void Analytics::Lobby::ClickedSupportButton() {
    BackendLog("ClickedSupport");
}

void Analytics::Purchases::PurchaseSuccess(std::string_view itemPurchased) {
    BackendLog("PurchaseSuccess", Json::Object{{"itemPurchased", itemPurchased}});
}

// Sent under a different event name from a success, with the caller's reason passed on unchanged.
void Analytics::Purchases::PurchaseFailed(std::string_view failReason) {
    BackendLog("PurchaseFailed", Json::Object{{"failReason", failReason}});
}

void Analytics::Achievements::Unlocked(std::string_view achievementName, std::string_view reward, int matchesPlayed) {
    BackendLog(
        "AchievementUnlocked",
        Json::Object{{"achievementName", achievementName}, {"reward", reward}, {"matchesPlayed", matchesPlayed}});
}

void Analytics::AccountInfo::Created() {
    BackendLog("AccountCreated");
}

// The desktop stands in for the phone; what it sends describes the machine honestly, and never names its owner.
void Analytics::AccountInfo::FreshInstall() {
    const Device& device = Engine::Get<Device>();
    // Everything but the editor platform counts as a phone here, so a newly added platform would
    // be reported as "Handheld" until this line is changed.
    const bool isPhone = device.RunsOn() != Platform::Editor;
    BackendLog("FreshInstall", Json::Object{{"deviceModel", device.Model()},
                                            {"deviceName", device.Model()},
                                            {"deviceType", isPhone ? "Handheld" : "Desktop"},
                                            {"oS", Device::OperatingSystem()},
                                            {"oSFamily", "Linux"}});
}

// The level arrives as text and is sent as text, not as a number.
void Analytics::AccountInfo::LevelGained(std::string_view playerLevel) {
    BackendLog("LevelGained", Json::Object{{"playerLevel", playerLevel}});
}

// OnLoggedIn calls this with the load time stored before the login, when the event could not yet
// be sent.
void Analytics::AppEvents::LobbyLoadTime(float seconds) {
    BackendLog("LobbyLoadTime", Json::Object{{"LoadTime", seconds}});
}

void Analytics::AppEvents::MatchLoadTime(float seconds) {
    BackendLog("MatchLoadTime", Json::Object{{"LoadTime", seconds}});
}

void Analytics::AppEvents::GameLaunched(float timeSinceLastLaunch) {
    BackendLog("GameLaunched", Json::Object{{"TimeSinceLastLaunch", timeSinceLastLaunch}});
}

void Analytics::AppEvents::FreshInstall(std::string_view device, std::string_view os) {
    BackendLog("FreshInstall", Json::Object{{"Device", device}, {"OS", os}});
}

namespace {

// Shared by the five ad events, which differ only in name. The location goes out as its
// enumerator's name, so a view at the match end carries "Location": "MatchEnd".
void LogAd(const std::string& eventName, Analytics::Ads::Location location) {
    Analytics::BackendLog(eventName, Json::Object{{"Location", EnumName(location)}});
}

} // namespace

void Analytics::Ads::Viewed(Location location) {
    LogAd("AdViewed", location);
}

void Analytics::Ads::Opened(Location location) {
    LogAd("AdOpened", location);
}

void Analytics::Ads::Failed(Location location) {
    LogAd("AdFailed", location);
}

void Analytics::Ads::Clicked(Location location) {
    LogAd("AdClicked", location);
}

// The Ads component sends this only for an interstitial that stayed up for at least fifteen
// seconds, so fewer closings than views does not mean that reports were lost.
void Analytics::Ads::Closed(Location location) {
    LogAd("AdClosed", location);
}
