/*
 * Turns calls on one player into SQL on the shared store, with `playerNumber` bound into the
 * statements that touch that player's rows. Nothing is cached: each read queries again, so it sees
 * earlier writes. The object holds only a reference and a number, so it is cheap to create, but
 * the store must outlive it.
 */
#include "platform/backend/PlayerAccount.h"

#include "platform/data/JsonMapping.h"
#include "platform/storage/Database.h"

#include <fmt/format.h>

#include <charconv>

namespace {

// The whole text must be a number: "1G" stops at the G and gives nothing, as do empty text and
// values beyond 64 signed bits.
std::optional<int64_t> ParseHex64(std::string_view text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

std::string PlayerAccount::PlayerId() const {
    return fmt::format("{:016X}", playerNumber);
}

std::optional<PlayerAccount> PlayerAccount::OtherPlayer(std::string_view playerId) const {
    const std::optional<int64_t> number = ParseHex64(playerId);
    // Parsing is looser than `PlayerId`. Player 26 is "000000000000001A", yet "1A" and
    // "000000000000001a" also parse to 26; writing the number out again and comparing turns both
    // away.
    if (!number || PlayerAccount(store, *number).PlayerId() != playerId)
        return std::nullopt; // Not as PlayerId writes it, so that each player has one id alone.
    if (store.Run("SELECT 1 FROM players WHERE number = ?", {*number}).empty())
        return std::nullopt;
    return PlayerAccount(store, *number);
}

// Read-only and ordinary data share one table, told apart by `read_only`, so the same key can hold
// a different value in each.
UserData PlayerAccount::ReadUserData(bool isReadOnly) const {
    UserData data;
    for (const Database::Row& row : store.Run("SELECT key, value FROM user_data WHERE player = ? AND read_only = ?",
                                              {playerNumber, int64_t{isReadOnly}}))
        data[std::get<std::string>(row[0])].value = std::get<std::string>(row[1]);
    return data;
}

// The conflict key includes `read_only`, so overwriting a key in one set leaves its namesake in
// the other alone.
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
    // The store gives integers as 64 bits; `SetStatistic` takes an int, so what it wrote survives
    // the narrowing.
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
    // A player without a name has a null here, which is not a string in the row, so `get_if` is
    // used where `get` would throw. An unknown player and an unnamed one both read as empty.
    const auto* name = std::get_if<std::string>(&rows[0][0]);
    return name ? *name : std::string();
}

void PlayerAccount::SetDisplayName(const std::string& name) {
    // An update, not an insert: for a number with no player row it changes nothing.
    store.Run("UPDATE players SET display_name = ? WHERE number = ?", {name, playerNumber});
}

std::vector<OwnedItem> PlayerAccount::ReadItems() const {
    std::vector<OwnedItem> items;
    for (const Database::Row& row :
         store.Run("SELECT instance, item_id, item_class, custom_data FROM items WHERE player = ? ORDER BY instance",
                   {playerNumber}))
        items.push_back({.instanceId = std::get<int64_t>(row[0]),
                         .itemId = std::get<std::string>(row[1]),
                         .itemClass = std::get<std::string>(row[2]),
                         .customData = FromJson<TextMap>(Json::Parse(std::get<std::string>(row[3])))});
    return items;
}

bool PlayerAccount::Owns(std::string_view itemId) const {
    return !store.Run("SELECT 1 FROM items WHERE player = ? AND item_id = ?", {playerNumber, std::string(itemId)})
                .empty();
}

// Granting an item already owned adds another instance with its own number. Custom data starts as
// an empty object, so that `ReadItems` can parse it.
OwnedItem PlayerAccount::Grant(const CatalogueItem& item) {
    store.Run("INSERT INTO items (player, item_id, item_class, custom_data) VALUES (?, ?, ?, '{}')",
              {playerNumber, item.itemId, item.itemClass});
    // Must directly follow the insert, since another insert on the connection would replace this
    // number.
    const int64_t instance = std::get<int64_t>(store.Run("SELECT last_insert_rowid()")[0][0]);
    return {.instanceId = instance, .itemId = item.itemId, .itemClass = item.itemClass};
}

// Merging {"level": "2"} into {"level": "1", "skin": "red"} leaves level 2 and skin red. Each
// matching instance is read, merged and written back separately, so their other keys may differ.
bool PlayerAccount::UpdateItemCustomData(std::string_view itemId, const TextMap& data) {
    bool owns = false;
    for (OwnedItem& item : ReadItems()) {
        if (item.itemId != itemId)
            continue;
        owns = true;
        for (const auto& [key, value] : data)
            item.customData[key] = value;
        store.Run("UPDATE items SET custom_data = ? WHERE instance = ?",
                  {ToJson(item.customData).Dump(), item.instanceId});
    }
    return owns;
}
