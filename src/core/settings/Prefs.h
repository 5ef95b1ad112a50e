#pragma once

#include "platform/base/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

// Small values that survive between launches. A write is seen at once, and all the writes of one step reach the disk
// together. A key that holds another kind of value reads as absent.
namespace Qeld::IO::Prefs {

// Stored as the integers 1 and 0. Only 1 reads as true.
void SetBool(std::string_view key, bool val);
bool GetBool(std::string_view key, bool absent = false);

void SetInt(std::string_view key, int val);
int GetInt(std::string_view key, int absent = 0);

void SetFloat(std::string_view key, float val);
float GetFloat(std::string_view key, float absent = 0);

void SetString(std::string_view key, std::string val);
std::string GetString(std::string_view key, std::string absent = {});

// Stored as text, to the second. A text that is no date counts as absent.
void SetDate(std::string_view key, DateTime val);
std::optional<DateTime> GetDate(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

} // namespace Qeld::IO::Prefs

namespace Prefs = Qeld::IO::Prefs;
