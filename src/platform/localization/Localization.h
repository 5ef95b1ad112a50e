#pragma once

#include <map>
#include <string>
#include <string_view>

// The translations of data/translations/<language>/<Group>.json. A term is named "Group/Id". A system of the engine.
class Localization {
public:
    // Loads the language that the settings name, over English. Throws DataError.
    Localization();

    // A missing term gives its own name and logs an error.
    std::string Translate(std::string_view term) const;
    bool Has(std::string_view term) const { return texts.contains(term); }
    void SetTranslation(std::string term, std::string text) { texts[std::move(term)] = std::move(text); }

private:
    void Load(const std::string& language);

    std::map<std::string, std::string, std::less<>> texts;
};

std::string Translate(std::string_view term);
