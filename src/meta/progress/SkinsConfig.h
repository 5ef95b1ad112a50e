#pragma once

#include "meta/progress/SkinTypes.h"
#include "platform/base/Describe.h"

#include <map>
#include <string>
#include <string_view>

class JsonPlace;
enum class Platform;

// Models are named by their template paths.
struct BoatSkin {
    std::string displayName;
    std::string model;
    std::string shipWreck;
};
DESCRIBE_FIELDS(BoatSkin, displayName, model, shipWreck)

struct SharkSkin {
    std::string displayName;
    std::string model;
};
DESCRIBE_FIELDS(SharkSkin, displayName, model)

// Each skin's model, as data/skins.json lists them. The device shark looks like the phone it is played on.
struct SkinsConfig {
    std::map<BoatSkinType, BoatSkin> boatSkins;
    std::map<SharkSkinType, SharkSkin> sharkSkins;
    std::string deviceSharkAndroid;
    std::string deviceSharkIos;

    const std::string& SharkModel(SharkSkinType skin, Platform platform) const;
    const BoatSkin& Boat(BoatSkinType skin) const;

    // Every boat and every shark but the device's needs an entry.
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(SkinsConfig, boatSkins, sharkSkins, deviceSharkAndroid, deviceSharkIos)
