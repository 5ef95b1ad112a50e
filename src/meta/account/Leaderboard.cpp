/*
 * Fetches a leaderboard and sends statistic updates, both answered later through handlers on this
 * object. A fetch sets playerList and lastFetchFailed, while an update leaves both alone and just
 * logs its outcome.
 */
#include "meta/account/Leaderboard.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/BackendClient.h"

void Leaderboard::GetLeaderBoard(int startPosition, const std::string& statisticName, int maxCount) {
    // Cleared when the request goes out, so false can also mean that the answer is still on its
    // way; playerList holds the previous entries until then.
    lastFetchFailed = false;
    // A maxCount of 0 or less sends no limit at all, while 50 asks for at most 50 entries.
    Engine::Get<BackendClient>().Send(
        BackendCall::ReadLeaderboard{.statistic = statisticName,
                                     .startPosition = startPosition,
                                     .maxCount = maxCount > 0 ? std::optional(maxCount) : std::nullopt},
        {this, &Leaderboard::OnLeaderboard}, {this, &Leaderboard::OnFetchError});
}

void Leaderboard::OnLeaderboard(const LeaderboardAnswer& answer) {
    LogInfo("The leaderboard came with {} entries", answer.entries.size());
    playerList = answer.entries;
    lastFetchFailed = false;
}

void Leaderboard::UpdatePlayerStatistic(const std::string& statisticName, int value) {
    // The function takes a list of updates, so even a single one is wrapped in an array.
    const Json update = Json::Object{{"StatisticName", statisticName}, {"Value", value}};
    Engine::Get<BackendClient>().Send(
        BackendCall::RunFunction{.function = "UpdatePlayerStatistic", .argument = Json::Array{update}},
        {this, &Leaderboard::OnStatisticUpdated}, {this, &Leaderboard::OnError});
}

void Leaderboard::OnStatisticUpdated(const FunctionAnswer& answer) {
    // The call itself can succeed while the script it ran failed, so an answer here is not yet a
    // success.
    if (answer.scriptError)
        Complain(*answer.scriptError);
    else
        LogInfo("UpdateSuccess");
}

void Leaderboard::OnFetchError(const BackendError& error) {
    // The fetch has its own error handler so that a failed statistic update, which goes straight
    // to OnError, does not mark the list as failed. The old entries stay in playerList.
    lastFetchFailed = true;
    OnError(error);
}

void Leaderboard::OnError(const BackendError& error) {
    Complain(error.Report());
}

void Leaderboard::Complain(const std::string& report) {
    LogWarning("Something went wrong with the leaderboard's backend call");
    LogError("Here's some debug information:");
    LogError("{}", report);
}
