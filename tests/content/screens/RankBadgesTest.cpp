/*
 * Registers the rank badges from the game's rank data, loads each one by its icon name and reads
 * its pixels to see that tier and step can be told apart.
 */
#include "content/screens/RankBadges.h"
#include "meta/progress/RankConfig.h"
#include "platform/data/DataFile.h"
#include "platform/render/Resources.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

class RankBadgesTest : public EngineTest {};

bool Differ(Color a, Color b) {
    // Adds up the differences of the three channels and ignores alpha: 0.06 in each makes 0.18 and
    // differs, 0.04 in each makes 0.12 and does not.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
}

Color Middle(const Sprite& badge) {
    const Texture& texture = *badge.texture;
    return texture.At(texture.Width() / 2, texture.Height() / 2 + 6).ToColor();
}

// The white pips along a row under the star: one for each step within the tier.
int Pips(const Sprite& badge) {
    const Texture& texture = *badge.texture;
    const int row = static_cast<int>(texture.Height() * 0.245f);
    int count = 0;
    bool inPip = false;
    for (int x = 0; x < texture.Width(); ++x) {
        // Blue is tested as well as red, so a bright yellow does not pass for white.
        const bool white = texture.At(x, row).ToColor().r > 0.97f && texture.At(x, row).ToColor().b > 0.97f;
        // Counts only the change from not white to white, so a pip several pixels wide counts
        // once.
        count += white && !inPip;
        inPip = white;
    }
    return count;
}

// Set MORDAX_CONTENT_SHOTS to a folder to keep the badges.
TEST_F(RankBadgesTest, EveryRankHasABadgeThatShowsItsTierAndStep) {
    const RankConfig ranks = LoadDataFile<RankConfig>("ranks.json");
    RegisterRankBadges(ranks);
    std::vector<Sprite> badges;
    for (const rank& each : ranks.ranks) {
        badges.push_back(Resources::LoadSprite(each.rankIcon));
        // Stops at a missing badge, before its texture is used.
        ASSERT_TRUE(badges.back()) << each.rankIcon;
        if (const char* folder = std::getenv("MORDAX_CONTENT_SHOTS"))
            badges.back().texture->SavePng(std::filesystem::path(folder) /
                                           (std::filesystem::path(each.rankIcon).filename().string() + ".png"));
    }
    ASSERT_EQ(badges.size(), 20U);
    // The first 16 ranks are four tiers of four steps: index 6 is the third step of the second
    // tier and needs 3 pips. The last four are checked only for their metal.
    for (size_t index = 0; index < 16; ++index)
        EXPECT_EQ(Pips(badges[index]), static_cast<int>(index % 4) + 1) << index;
    // Each tier's star is of another metal.
    for (size_t tier = 1; tier < 5; ++tier)
        EXPECT_TRUE(Differ(Middle(badges[tier * 4]), Middle(badges[(tier - 1) * 4]))) << tier;
    EXPECT_EQ(badges[0].texture->At(0, 0).a, 0); // Round, on a clear ground.
}

} // namespace
