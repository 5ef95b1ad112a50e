#pragma once

#include "platform/base/Paths.h"
#include "platform/data/JsonMapping.h"

#include <functional>

// Names the file, the key and what was expected. A program that meets one stops with that message.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the file and hands it to `read`, turning whatever goes wrong into a DataError.
void ReadJsonFile(const std::filesystem::path& file, const std::function<void(const JsonPlace&)>& read);

// Reads a file of data/ strictly, so that a typo stops the game at its start and is never a silent zero in a match.
template <class T>
T LoadDataFile(const std::filesystem::path& file) {
    T loaded{};
    ReadJsonFile(ContentFolder() / file, [&](const JsonPlace& place) { ReadJson(place, loaded); });
    return loaded;
}
