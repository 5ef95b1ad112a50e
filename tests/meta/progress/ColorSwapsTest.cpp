/*
 * Tests how owned colour swaps are kept: a start over an empty store gives each configured skin
 * its default, later gains are appended and stored, and the next start reads them back. Start
 * plays the part of a launch by replacing the services object while Prefs keeps its values, so
 * Prefs is what links two starts. The last test turns to the shipped colour table and the skins
 * that may appear in it.
 */
#include "meta/progress/ColorSwaps.h"
#include "meta/progress/Progress.h"

#include "core/settings/Prefs.h"
#include "platform/data/DataFile.h"
#include "support/EngineTest.h"

class ColorSwapsTest : public EngineTest {
protected:
    // Destroys the previous services first, so a Progress reference from an earlier Start must not
    // be used afterwards. The configuration is filled while the object is being built and is
    // therefore in place before Step is called.
    Progress& Start(std::initializer_list<SharkSkinType> configured) {
        if (services)
            DestroyNow(*services);
        services = &Spawn("Services", [configured](SceneObject& object) {
            Progress& progress = object.Add<Progress>();
            for (const SharkSkinType skin : configured)
                progress.colSwapConfig.colorSwaps[skin].colorSwap[ColorSwapSlotId::Default] = {};
        });
        Step();
        return services->Get<Progress>();
    }

    SceneObject* services = nullptr;
};

using Slots = std::vector<ColorSwapSlotId>;

TEST_F(ColorSwapsTest, TheFirstStartOwnsEachDefaultAndGainsAreKeptInOrderAcrossLaunches) {
    Progress& first = Start({SharkSkinType::Mordax, SharkSkinType::Hammerhead});
    EXPECT_EQ(first.colorSwapInventory.swaps.size(), 2u);
    EXPECT_EQ(first.colorSwapInventory.swaps.at(SharkSkinType::Hammerhead), Slots{ColorSwapSlotId::Default});
    // The stored text also names the skins that own nothing, with empty lists, although the map
    // holds just the two configured ones. The 0 is the Default slot.
    EXPECT_EQ(Prefs::GetString("AvailableColorSwaps"),
              R"({"mordax":[0],"hammerhead":[0],"battlescarred":[],"whale":[],"baskin":[],"bull":[],"thresher":[],)"
              R"("goblin":[],"tiger":[],"mecha":[],"holo":[],"rockcandy":[],"bunny":[]})");

    // Gains are a list, not a set: the same slot added twice is stored twice.
    first.AddColorSwap(SharkSkinType::Hammerhead, ColorSwapSlotId::Color_2);
    first.AddColorSwap(SharkSkinType::Hammerhead, ColorSwapSlotId::Color_2);
    // A prize for a skin without a list starts one.
    first.AddColorSwap(SharkSkinType::Bunny, ColorSwapSlotId::Color_3);

    // Hammerhead is left out of this configuration, so its list below can only have come from the
    // stored text.
    Progress& second = Start({SharkSkinType::Mordax});
    const auto& swaps = second.colorSwapInventory.swaps;
    EXPECT_EQ(swaps.at(SharkSkinType::Hammerhead),
              (Slots{ColorSwapSlotId::Default, ColorSwapSlotId::Color_2, ColorSwapSlotId::Color_2}));
    EXPECT_EQ(swaps.at(SharkSkinType::Bunny), Slots{ColorSwapSlotId::Color_3});
    EXPECT_TRUE(second.colorSwapInventory.Owns(SharkSkinType::Mordax, ColorSwapSlotId::Default));
    EXPECT_FALSE(second.colorSwapInventory.Owns(SharkSkinType::Mordax, ColorSwapSlotId::Color_1));
}

TEST_F(ColorSwapsTest, AStoredTextThatCannotBeReadGivesTheDefaultsAgain) {
    Prefs::SetString("AvailableColorSwaps", R"({"mordax":[0,)");
    Progress& progress = Start({SharkSkinType::Whale});
    EXPECT_EQ(progress.colorSwapInventory.swaps.at(SharkSkinType::Whale), Slots{ColorSwapSlotId::Default});
    // The broken text is not merely ignored: what the store holds after the start can be read
    // again.
    EXPECT_TRUE(TryFromJsonText<SkinColorSwapsJSON>(Prefs::GetString("AvailableColorSwaps")));
}

TEST_F(ColorSwapsTest, TheShippedColoursCoverEverySkinThatCanChangeAndNoOther) {
    const auto config = LoadDataFile<ColorSwapConfig>("colorswaps.json");
    for (const auto& enumerator : enumerators<SharkSkinType>)
        EXPECT_EQ(config.colorSwaps.contains(enumerator.value), SkinColorSwaps::CanChangeColor(enumerator.value))
            << enumerator.name;

    // The reader enforces the same rule, so a table that names Skeleshark fails while loading.
    ColorSwapConfig refused;
    EXPECT_THROW(ReadJson(JsonPlace(Json::Parse(R"({"colorSwaps":{"Skeleshark":{"colorSwap":{"Default":{}}}}})"), true),
                          refused),
                 JsonError);
}
