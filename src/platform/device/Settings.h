#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class JsonPlace;

// What the player may configure. data/settings.json lists every setting with its default and, where they are limited,
// its choices; a settings.json in the data folder and the command line override them. A system of the engine.
class Settings {
public:
    Settings();

    // These throw DataError for an unknown key or a value that is not among its choices. The file need not exist.
    void Override(const std::filesystem::path& file);
    void Set(std::string_view key, std::string value);

    const std::string& Get(std::string_view key) const;

    struct Entry {
        std::string value;
        std::vector<std::string> choices;
    };

private:
    void Apply(std::string_view key, const JsonPlace& given);

    std::map<std::string, Entry> entries;
};
