/*
 * Gathers the translation files of one or two languages into a single map from "Group/Id" to text,
 * which Translate then searches.
 */
#include "platform/localization/Localization.h"

#include "platform/base/Log.h"
#include "platform/data/DataFile.h"
#include "platform/device/Settings.h"
#include "platform/scene/Engine.h"

Localization::Localization() {
    // English goes first so that the chosen language overwrites it; a term which that language
    // lacks stays English.
    Load("en");
    if (const std::string& language = Engine::Get<Settings>().Get("language"); language != "en")
        Load(language);
}

void Localization::Load(const std::string& language) {
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "translations" / language)) {
        if (file.path().extension() != ".json")
            continue;
        // The file's name without its extension is the group: "Play" in Menu.json becomes
        // "Menu/Play".
        const std::string group = file.path().stem();
        for (auto& [id, text] : LoadDataFile<std::map<std::string, std::string>>(file.path()))
            texts[group + "/" + id] = std::move(text);
    }
}

std::string Localization::Translate(std::string_view term) const {
    if (const auto found = texts.find(term); found != texts.end())
        return found->second;
    LogError("There is no translation for \"{}\"", term);
    return std::string(term);
}

std::string Translate(std::string_view term) {
    return Engine::Get<Localization>().Translate(term);
}
