#include "platform/backend/PlayerAccount.h"

#include "platform/storage/Database.h"

#include <fmt/format.h>

std::string PlayerAccount::PlayerId() const {
    return fmt::format("{:016X}", playerNumber);
}

UserData PlayerAccount::ReadUserData(bool isReadOnly) const {
    UserData data;
    for (const Database::Row& row : store.Run("SELECT key, value FROM user_data WHERE player = ? AND read_only = ?",
                                              {playerNumber, int64_t{isReadOnly}}))
        data[std::get<std::string>(row[0])].value = std::get<std::string>(row[1]);
    return data;
}

void PlayerAccount::WriteUserData(const TextMap& data, bool isReadOnly) {
    for (const auto& [key, value] : data)
        store.Run("INSERT INTO user_data (player, read_only, key, value) VALUES (?, ?, ?, ?) "
                  "ON CONFLICT (player, read_only, key) DO UPDATE SET value = excluded.value",
                  {playerNumber, int64_t{isReadOnly}, key, value});
}

std::map<std::string, int> PlayerAccount::ReadStatistics() const {
    std::map<std::string, int> statistics;
    for (const Database::Row& row : store.Run("SELECT name, value FROM statistics WHERE player = ?", {playerNumber}))
        statistics[std::get<std::string>(row[0])] = static_cast<int>(std::get<int64_t>(row[1]));
    return statistics;
}

void PlayerAccount::SetStatistic(const std::string& name, int value) {
    store.Run("INSERT INTO statistics (player, name, value) VALUES (?, ?, ?) "
              "ON CONFLICT (player, name) DO UPDATE SET value = excluded.value",
              {playerNumber, name, int64_t{value}});
}

std::string PlayerAccount::DisplayName() const {
    const auto rows = store.Run("SELECT display_name FROM players WHERE number = ?", {playerNumber});
    if (rows.empty())
        return {};
    const auto* name = std::get_if<std::string>(&rows[0][0]);
    return name ? *name : std::string();
}

void PlayerAccount::SetDisplayName(const std::string& name) {
    store.Run("UPDATE players SET display_name = ? WHERE number = ?", {name, playerNumber});
}
