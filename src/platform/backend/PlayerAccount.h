#pragma once

#include "platform/backend/BackendCalls.h"

class Database;

// One player's records in the backend's store, as a call or a server-side function sees them. It reaches that
// player's rows and no one else's.
class PlayerAccount {
public:
    PlayerAccount(Database& store, int64_t playerNumber) : store(store), playerNumber(playerNumber) {}

    int64_t Number() const { return playerNumber; }
    std::string PlayerId() const;
    // Another player's records, by the id that PlayerId gives, or nothing when no player has it. Only for a function
    // that the backend's operator lets reach beyond its caller.
    std::optional<PlayerAccount> OtherPlayer(std::string_view playerId) const;

    UserData ReadUserData(bool isReadOnly = false) const;
    // Keys that `data` does not name keep their values.
    void WriteUserData(const TextMap& data, bool isReadOnly = false);

    std::map<std::string, int> ReadStatistics() const;
    void SetStatistic(const std::string& name, int value);

    std::vector<OwnedItem> ReadItems() const;
    bool Owns(std::string_view itemId) const;
    OwnedItem Grant(const CatalogueItem& item);
    // Merges `data` into the custom data of every instance of the item. False when the player owns none.
    bool UpdateItemCustomData(std::string_view itemId, const TextMap& data);

    std::string DisplayName() const;
    void SetDisplayName(const std::string& name);

private:
    Database& store;
    int64_t playerNumber;
};
