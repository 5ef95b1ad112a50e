/*
 * Gives typed access to the engine's StoredSettings, which Store looks up again on each call.
 * Booleans go through the integer functions and dates through the text ones, so a key has to be
 * read as the kind it was written as.
 */
#include "core/settings/Prefs.h"

#include "platform/scene/Engine.h"
#include "platform/storage/StoredSettings.h"

namespace Qeld::IO::Prefs {

namespace {

StoredSettings& Store() {
    return Engine::Get<StoredSettings>();
}

} // namespace

void SetBool(std::string_view key, bool val) {
    SetInt(key, val ? 1 : 0);
}

bool GetBool(std::string_view key, bool absent) {
    // The fallback travels as 1 or 0, so a missing key gives it back unchanged. A stored 2 reads
    // as false even when absent is true.
    return GetInt(key, absent ? 1 : 0) == 1;
}

void SetInt(std::string_view key, int val) {
    Store().Set(key, val);
}

int GetInt(std::string_view key, int absent) {
    return Store().GetInt(key, absent);
}

void SetFloat(std::string_view key, float val) {
    Store().Set(key, val);
}

float GetFloat(std::string_view key, float absent) {
    return Store().GetFloat(key, absent);
}

void SetString(std::string_view key, std::string val) {
    Store().Set(key, std::move(val));
}

std::string GetString(std::string_view key, std::string absent) {
    return Store().GetString(key, std::move(absent));
}

void SetDate(std::string_view key, DateTime val) {
    SetString(key, val.ToString());
}

std::optional<DateTime> GetDate(std::string_view key) {
    return DateTime::Parse(GetString(key));
}

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void DeleteAll() {
    Store().DeleteAll();
}

} // namespace Qeld::IO::Prefs
