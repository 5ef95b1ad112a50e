/*
 * Keeps the settings in memory and mirrors them to a table of keys and values. Load fills the map
 * when the file is opened, reads are answered from the map alone, and changes alter it and note
 * the key in changedKeys. Flush writes the present state of the noted keys in one transaction, so
 * that several changes of one key between two flushes cost a single write. Without a database,
 * Flush merely forgets the noted keys.
 */
#include "platform/storage/StoredSettings.h"

#include "platform/base/Log.h"

#include <utility>

namespace {

std::optional<StoredSettings::Value> FromColumn(const Database::Value& column) {
    // An integer outside the range of int matches none of the tests and yields nothing, so Load
    // skips its row: 3000000000 does not fit an int of 32 bits.
    if (const auto* integer = std::get_if<int64_t>(&column); integer && std::in_range<int>(*integer))
        return static_cast<int>(*integer);
    if (const auto* number = std::get_if<double>(&column))
        return static_cast<float>(*number);
    if (const auto* text = std::get_if<std::string>(&column))
        return *text;
    return std::nullopt;
}

Database::Value ToColumn(const StoredSettings::Value& value) {
    if (const auto* integer = std::get_if<int>(&value))
        return int64_t{*integer};
    // Each float fits a double exactly, so narrowing it again in FromColumn gives the same number.
    if (const auto* number = std::get_if<float>(&value))
        return double{*number};
    return std::get<std::string>(value);
}

} // namespace

StoredSettings::StoredSettings(const std::filesystem::path& file) {
    try {
        // Load is handed the database because the member is assigned only after OpenOrReplace
        // returns.
        database = Database::OpenOrReplace(file, [this](Database& source) { Load(source); });
    } catch (const DatabaseError& error) {
        throw DatabaseError(fmt::format("{} cannot be opened: {}", file.string(), error.what()), error.isDamage);
    }
}

StoredSettings::~StoredSettings() {
    Flush();
}

void StoredSettings::Load(Database& source) {
    // A sound file answers with the single row "ok". The `true` marks the error as damage, which
    // makes OpenOrReplace set the file aside and call Load again on an empty one.
    if (source.Run("PRAGMA quick_check(1)") != std::vector<Database::Row>{{std::string("ok")}})
        throw DatabaseError("it fails its integrity check", true);
    // The value column has no declared type, so SQLite keeps the kind that was bound, and
    // FromColumn can tell int, float and text apart.
    source.Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // Read in full before any is taken, so that a file found damaged half way leaves nothing of itself behind.
    std::map<std::string, Value, std::less<>> loaded;
    for (const Database::Row& row : source.Run("SELECT key, value FROM settings")) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (const auto value = FromColumn(row[1]); key && value)
            loaded[*key] = *value;
    }
    values = std::move(loaded);
}

const StoredSettings::Value* StoredSettings::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void StoredSettings::Set(std::string_view key, Value value) {
    // The kind counts too: 1 and 1.0f differ, so replacing one with the other is a change to be
    // written.
    if (const Value* present = Find(key); present && *present == value)
        return;
    values[std::string(key)] = std::move(value);
    changedKeys.emplace(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        changedKeys.emplace(key);
}

void StoredSettings::DeleteAll() {
    // The exchange empties the map first; the old contents live until the loop ends.
    for (const auto& [key, value] : std::exchange(values, {}))
        changedKeys.insert(key);
}

bool StoredSettings::Flush() {
    if (database && !changedKeys.empty()) {
        try {
            database->Transaction([this] { WriteChanges(); });
        } catch (const DatabaseError& error) {
            // Only the first failure in a row is logged. Returning here keeps changedKeys, so the
            // next Flush writes the same keys with their values of that time.
            if (!std::exchange(isFailing, true))
                LogError("Progress could not be saved ({}). Nothing is lost while the game runs, and it will keep "
                         "trying.",
                         error.what());
            return false;
        }
        if (std::exchange(isFailing, false))
            LogWarning("Progress is being saved again");
    }
    changedKeys.clear();
    return true;
}

// A noted key that is missing from the map was deleted. If it was set and deleted between two
// flushes, the DELETE matches no row, which is no error.
void StoredSettings::WriteChanges() {
    for (const std::string& key : changedKeys) {
        if (const Value* value = Find(key))
            database->Run("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, ToColumn(*value)});
        else
            database->Run("DELETE FROM settings WHERE key = ?", {key});
    }
}
