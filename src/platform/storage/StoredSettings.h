#pragma once

#include "platform/storage/Database.h"

#include <optional>
#include <set>
#include <string_view>

// Small values that survive between launches. A write is seen by every later read at once, and reaches the disk with
// the next Flush, which the device does at the end of each step. A key read as another kind than it holds is absent.
class StoredSettings {
public:
    using Value = std::variant<int, float, std::string>;

    // Without a file, nothing outlives the object.
    StoredSettings() = default;
    explicit StoredSettings(const std::filesystem::path& file);
    ~StoredSettings();

    int GetInt(std::string_view key, int absent = 0) const { return Read<int>(key).value_or(absent); }
    float GetFloat(std::string_view key, float absent = 0) const { return Read<float>(key).value_or(absent); }
    std::string GetString(std::string_view key, std::string absent = {}) const {
        return Read<std::string>(key).value_or(std::move(absent));
    }
    const Value* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits all writes since the last success together. A failure is reported once, loses nothing, and leaves them
    // for the next call.
    bool Flush();

private:
    template <class T>
    std::optional<T> Read(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? std::optional(*value) : std::nullopt;
    }

    void Load(Database& source);
    void WriteChanges();

    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changedKeys;
    bool isFailing = false;
};
