/*
 * Holds the configurable settings and checks each change to them. The entries come from the game's
 * own settings.json, which fixes the known keys; Override and Set then both go through Apply,
 * which can change a value but not add a key.
 */
#include "platform/device/Settings.h"

#include "platform/data/DataFile.h"

DESCRIBE_FIELDS(Settings::Entry, value, choices)

Settings::Settings() : entries(LoadDataFile<decltype(entries)>("settings.json")) {}

void Settings::Override(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        return;
    // Values are applied one by one, so those before a bad one stay changed when it throws.
    ReadJsonFile(file, [this](const JsonPlace& document) {
        for (const auto& [key, value] : document.Object())
            Apply(key, document.At(key));
    });
}

void Settings::Set(std::string_view key, std::string value) {
    try {
        // Needs a name of its own, because the JsonPlace keeps only a reference to it.
        const Json given = std::move(value);
        Apply(key, JsonPlace(given, true, std::string(key)));
    } catch (const JsonError& error) {
        throw DataError(fmt::format("setting {}", error.what()));
    }
}

void Settings::Apply(std::string_view key, const JsonPlace& given) {
    const auto found = entries.find(std::string(key));
    if (found == entries.end()) {
        std::vector<std::string> known;
        known.reserve(entries.size());
        for (const auto& [name, entry] : entries)
            known.push_back(name);
        given.Fail("one of the settings " + Join(known, ", "));
    }

    Entry& entry = found->second;
    // No choices means that any text will do. The checks throw before the assignment, so a refused
    // value leaves the old one in place.
    if (!entry.choices.empty() && std::ranges::find(entry.choices, given.String()) == entry.choices.end())
        given.Fail("one of " + Join(entry.choices, ", "));
    entry.value = given.String();
}

const std::string& Settings::Get(std::string_view key) const {
    const auto found = entries.find(std::string(key));
    if (found == entries.end())
        throw std::logic_error(fmt::format("data/settings.json has no setting \"{}\"", key));
    // Apply assigns in place, so a reference handed out here shows later changes.
    return found->second.value;
}
