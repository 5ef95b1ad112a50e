#pragma once

#include "platform/backend/BackendLink.h"
#include "platform/backend/BackendTitle.h"

#include <filesystem>
#include <memory>

class Database;
class PlayerAccount;

// The backend itself: it answers each request from its store, whether it runs inside the game or behind the HTTP
// server. One thread at a time.
class BackendService {
public:
    static constexpr size_t maxBodyBytes = 64 * 1024;
    static constexpr size_t maxUserDataValueBytes = 16 * 1024;
    static constexpr int maxEventsKept = 1000; // For each player; the oldest go first.
    static constexpr int leaderboardPageSize = 100;

    // An empty path keeps everything in memory.
    BackendService(BackendTitle title, const std::filesystem::path& file);
    ~BackendService();

    // Answers every request, a refusal included; a refused request has changed nothing.
    BackendReply Handle(const BackendRequest& request);

private:
    Json Answer(const BackendRequest& request);
    Json LogIn(const Json& body);
    Json ForPlayer(PlayerAccount& player, const std::string& call, const Json& body);
    void AddCurrency(PlayerAccount& player, const std::string& code, int amount);
    int64_t PlayerOfSession(const std::string& token);

    BackendTitle title;
    std::unique_ptr<Database> store;
};
