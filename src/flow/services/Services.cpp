/*
 * Reads and writes translations under a key made of the tab, a slash and the id.
 */
#include "flow/services/Services.h"

#include "platform/localization/Localization.h"
#include "platform/scene/Engine.h"

namespace Services {

namespace {

// Both functions below build their key here, so a generated term is found again by the same tab
// and id.
std::string Term(LocalizationTab tab, std::string_view id) {
    return fmt::format("{}/{}", tab, id);
}

} // namespace

std::string GetTranslationByID(LocalizationTab tab, std::string_view id) {
    return Translate(Term(tab, id));
}

void GenerateLocalization(LocalizationTab tab, std::string_view termName, std::string defaultString) {
    Engine::Get<Localization>().SetTranslation(Term(tab, termName), std::move(defaultString));
}

} // namespace Services
