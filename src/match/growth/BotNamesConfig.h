/*
 * Holds the bot names as loaded, with the rule for how varied they must be.
 */
#pragma once

#include "platform/base/Describe.h"
#include "platform/data/JsonMapping.h"

#include <string>
#include <vector>

// A list of names for bots.
struct BotNamesConfig {
    // Check's message spells this number out, so change both together.
    static constexpr size_t minimumDifferentNames = 7;

    std::vector<std::string> botNames;

    const std::vector<std::string>& BotNames() const { return botNames; }

    static BotNamesConfig Load();
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(BotNamesConfig, botNames)
