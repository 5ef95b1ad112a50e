#pragma once

#include "platform/base/Describe.h"

namespace Services {

// Groups of terms, named as their files in data/translations are.
enum class LocalizationTab {
    Achievements,
    Lobby,
    Skins,
    LocalMultiplayer,
    Match,
    Settings,
    Loading,
    Dialog,
    RateBox,
    GameModes,
    PowerUp,
    DailyLogin,
    DailyQuest,
};
DESCRIBE_ENUM(LocalizationTab, Achievements, Lobby, Skins, LocalMultiplayer, Match, Settings, Loading, Dialog, RateBox,
              GameModes, PowerUp, DailyLogin, DailyQuest)

// For ids that are put together in play. ScriptLocalization has the terms that are known beforehand.
std::string GetTranslationByID(LocalizationTab tab, std::string_view id);

// Adds or replaces a term for as long as the game runs.
void GenerateLocalization(LocalizationTab tab, std::string_view termName, std::string defaultString);

} // namespace Services
