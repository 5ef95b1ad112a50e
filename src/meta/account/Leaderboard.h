#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/backend/BackendError.h"
#include "platform/scene/Component.h"

#include <optional>

// Fetches pages of a backend leaderboard for the lobby's board. The backend keeps "TopScore" itself.
class Leaderboard : public Component {
public:
    // The entries of the last answer; none until one has come. A failed fetch keeps what was there.
    std::optional<std::vector<LeaderboardEntry>> playerList;
    // Whether the last fetch ended in an error, so that a view can say so instead of waiting on.
    bool lastFetchFailed = false;

    // A maximum count of 0 or less leaves the page size to the backend.
    void GetLeaderBoard(int startPosition, const std::string& statisticName, int maxCount);
    void UpdatePlayerStatistic(const std::string& statisticName, int value);

private:
    void OnLeaderboard(const LeaderboardAnswer& answer);
    void OnStatisticUpdated(const FunctionAnswer& answer);
    void OnFetchError(const BackendError& error);
    void OnError(const BackendError& error);
    void Complain(const std::string& report);
};
