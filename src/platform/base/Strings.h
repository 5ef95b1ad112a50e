#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text and numbers, always without the locale. fmt's "{}" already writes floats in their shortest form.

// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These two change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// The whole text, blanks around it aside, must be a finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// 1234567 gives "1,234,567".
std::string GroupThousands(int64_t number);

bool IsValidUtf8(std::string_view text);
// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// The longest beginning of the text that is valid UTF-8 and fits in `maxBytes`.
std::string TruncateUtf8(std::string_view text, size_t maxBytes);
