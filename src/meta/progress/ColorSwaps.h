#pragma once

#include "meta/progress/SkinTypes.h"
#include "platform/base/Describe.h"
#include "platform/math/Color.h"

#include <map>
#include <string>
#include <vector>

class JsonPlace;

// The colours a shark skin can be worn in. The numbers are stored, so they never change.
enum class ColorSwapSlotId { Default = 0, Color_1 = 1, Color_2 = 2, Color_3 = 3, Color_4 = 4, Color_5 = 5 };
DESCRIBE_ENUM(ColorSwapSlotId, Default, Color_1, Color_2, Color_3, Color_4, Color_5)

// How one colour looks: the palette that the skin's material wears, and the dot that stands for it in the menu.
struct ColorSwapInfo {
    std::vector<Color> mat;
    Color pipColor;
    std::string name;
};
DESCRIBE_FIELDS(ColorSwapInfo, mat, pipColor, name)

struct ColorSwaps {
    std::map<ColorSwapSlotId, ColorSwapInfo> colorSwap;
};
DESCRIBE_FIELDS(ColorSwaps, colorSwap)

// The slots that exist for each skin, as data/colorswaps.json lists them.
struct ColorSwapConfig {
    std::map<SharkSkinType, ColorSwaps> colorSwaps;

    // Only skins with a stored list can change colour, and each has its default colour.
    void Check(const JsonPlace& place) const;
};
DESCRIBE_FIELDS(ColorSwapConfig, colorSwaps)

// The stored form of the owned slots: one list per skin that can change colour. DeviceMordax and Skeleshark have none.
struct SkinColorSwapsJSON {
    std::vector<ColorSwapSlotId> mordax, hammerhead, battlescarred, whale, baskin, bull, thresher, goblin, tiger, mecha,
        holo, rockcandy, bunny;
};
DESCRIBE_FIELDS(SkinColorSwapsJSON, mordax, hammerhead, battlescarred, whale, baskin, bull, thresher, goblin, tiger,
                mecha, holo, rockcandy, bunny)

// The slots that the player owns, per skin, in the order they were gained.
struct SkinColorSwaps {
    std::map<SharkSkinType, std::vector<ColorSwapSlotId>> swaps;

    std::string ConvertToJSON() const;
    void ConvertFromJSON(const SkinColorSwapsJSON& stored);
    bool Owns(SharkSkinType skin, ColorSwapSlotId slot) const;
    static bool CanChangeColor(SharkSkinType skin);
};
