/*
 * Resolves a skin to its configured model or boat; Check demands the entries that the lookups read
 * with at(), which throws std::out_of_range for a missing key.
 */
#include "meta/progress/SkinsConfig.h"

#include "platform/data/JsonMapping.h"
#include "platform/device/Device.h"

const std::string& SkinsConfig::SharkModel(SharkSkinType skin, Platform platform) const {
    // Check demands no sharkSkins entry for this skin, so it is answered before the lookup.
    if (skin == SharkSkinType::DeviceMordax)
        return platform == Platform::IPhone ? deviceSharkIos : deviceSharkAndroid;
    return sharkSkins.at(skin).model;
}

const BoatSkin& SkinsConfig::Boat(BoatSkinType skin) const {
    return boatSkins.at(skin);
}

void SkinsConfig::Check(const JsonPlace& place) const {
    for (const auto& enumerator : enumerators<BoatSkinType>)
        place.At("boatSkins").Require(boatSkins.contains(enumerator.value), enumerator.name, "a boat");
    for (const auto& enumerator : enumerators<SharkSkinType>)
        if (enumerator.value != SharkSkinType::DeviceMordax)
            place.At("sharkSkins").Require(sharkSkins.contains(enumerator.value), enumerator.name, "a shark");
}
