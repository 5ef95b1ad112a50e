/*
 * Keeps the colour slots owned per skin and converts them to and from their stored form. One table
 * pairs each skin that can change colour with its stored list, and both conversions,
 * CanChangeColor and the check of the colour data go by it.
 */
#include "meta/progress/ColorSwaps.h"

#include "platform/data/JsonMapping.h"

#include <algorithm>
#include <utility>

namespace {

using Member = std::vector<ColorSwapSlotId> SkinColorSwapsJSON::*;

// A skin without a row here is not stored and may not have colours in the data, so a new skin that
// changes colour needs a row as well as a field.
constexpr std::pair<SharkSkinType, Member> members[] = {
    {SharkSkinType::Mordax, &SkinColorSwapsJSON::mordax},
    {SharkSkinType::Hammerhead, &SkinColorSwapsJSON::hammerhead},
    {SharkSkinType::BattleScarred, &SkinColorSwapsJSON::battlescarred},
    {SharkSkinType::Whale, &SkinColorSwapsJSON::whale},
    {SharkSkinType::Basking, &SkinColorSwapsJSON::baskin},
    {SharkSkinType::Bull, &SkinColorSwapsJSON::bull},
    {SharkSkinType::Thresher, &SkinColorSwapsJSON::thresher},
    {SharkSkinType::Goblin, &SkinColorSwapsJSON::goblin},
    {SharkSkinType::Tiger, &SkinColorSwapsJSON::tiger},
    {SharkSkinType::MechaMordax, &SkinColorSwapsJSON::mecha},
    {SharkSkinType::HoloMordax, &SkinColorSwapsJSON::holo},
    {SharkSkinType::Rockcandy, &SkinColorSwapsJSON::rockcandy},
    {SharkSkinType::Bunny, &SkinColorSwapsJSON::bunny},
};

} // namespace

std::string SkinColorSwaps::ConvertToJSON() const {
    SkinColorSwapsJSON stored;
    // A skin the player has no entry for is stored as an empty list.
    for (const auto& [skin, member] : members)
        if (const auto found = swaps.find(skin); found != swaps.end())
            stored.*member = found->second;
    return ToJson(stored).Dump();
}

void SkinColorSwaps::ConvertFromJSON(const SkinColorSwapsJSON& stored) {
    // Replaces the list of each skin in the table, even with an empty one, so slots held before
    // are dropped and not merged.
    for (const auto& [skin, member] : members)
        swaps[skin] = stored.*member;
}

bool SkinColorSwaps::Owns(SharkSkinType skin, ColorSwapSlotId slot) const {
    const auto found = swaps.find(skin);
    // Default gets no special treatment: it counts as owned only when it is in the skin's list.
    return found != swaps.end() && std::ranges::find(found->second, slot) != found->second.end();
}

bool SkinColorSwaps::CanChangeColor(SharkSkinType skin) {
    return std::ranges::any_of(members, [&](const auto& member) { return member.first == skin; });
}

void ColorSwapConfig::Check(const JsonPlace& place) const {
    for (const auto& [skin, swaps] : colorSwaps) {
        const JsonPlace entry = place.At("colorSwaps").At(EnumName(skin));
        entry.Require(SkinColorSwaps::CanChangeColor(skin), "colorSwap", "no colours for a skin that keeps its own");
        entry.Require(swaps.colorSwap.contains(ColorSwapSlotId::Default), "colorSwap", "a Default colour");
    }
}
