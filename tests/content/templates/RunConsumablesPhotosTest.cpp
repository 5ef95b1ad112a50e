/*
 * Draws a run's pickups around the shark in one picture and compares the colour at each spot with
 * open water. Objects are placed relative to the shark's position, their names and spots are kept
 * in a list, and the same list drives the colour checks. The chest and the magnet follow their own
 * path, since both start off and have to be switched on before the picture.
 */
#include "RunSeaPhotos.h"

#include "content/templates/NamedTemplates.h"
#include "content/templates/RunConsumables.h"
#include "content/templates/RunSharkTemplates.h"
#include "meta/progress/PowerUpData.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/Player.h"
#include "mordaxmode/actors/SunkenChest.h"
#include "mordaxmode/run/MordaxModeEvents.h"
#include "mordaxmode/run/SunkenChestConfig.h"
#include "platform/data/DataFile.h"
#include "platform/physics/Collider.h"

namespace {

// What the run's shark meets on the water, as a player sees it beside the shark at its first level. Set
// MORDAX_MATCH_SHOTS to a folder to keep the picture.
class RunConsumablesPhotos : public RunSeaPhotos {};

TEST_F(RunConsumablesPhotos, CoinsPowerUpsSwimmersAndTheChestStandOutFromTheSea) {
    if (!renderer)
        GTEST_SKIP() << "no renderer";
    const auto skins =
        std::make_shared<const SkinsConfig>(RunSharkTemplates::Skins(LoadDataFile<SkinsConfig>("skins.json")));
    const auto levels = std::make_shared<const SharkGrowthConfig>(SharkGrowthConfig::Load());
    Player& shark = RunSharkTemplates::Shark(skins, levels).Instantiate().Get<Player>();
    shark.InstantiateSharkSkin(SharkSkinType::Hammerhead);
    const Vec3 centre = shark.Object().Position();

    std::vector<std::pair<std::string, Vec3>> things;
    const auto place = [&](const std::string& name, Vec3 offset) {
        things.emplace_back(name, centre + offset);
        return &NamedTemplate(name).Instantiate(centre + offset);
    };
    float x = -27;
    // One power-up per kind, 9 apart from x = -27, so the third stands at -9.
    for (const PowerUpType type : EnumValues<PowerUpType>()) {
        place("run/powerups/" + EnumName(type), {x, 0, 30});
        x += 9;
    }
    for (int i = 0; i < 5; ++i)
        place("run/Coin", {-20 + 5.0f * static_cast<float>(i), 0, 40});
    for (const float z : {-12.0f, -18.0f})
        for (const float x : {26.0f, 32.0f})
            place("run/pickups/Swimmer", {x, 0, z});
    SunkenChest& chest = RunConsumables::Chest(std::make_shared<const SunkenChestConfig>(SunkenChestConfig::Load()))
                             .Instantiate(centre + Vec3{-32, 0, -6})
                             .Get<SunkenChest>();
    SceneObject& magnet = RunConsumables::Magnet().Instantiate();
    Step();
    chest.Reset();
    // The magnet's collider is off in a fresh copy, so finding it enabled later shows that this
    // event reached it.
    GameEvents::Publish(MordaxModeEvents::MagnetActivated{shark.Object()});
    Step(60);

    const auto picture = Shoot("run-consumables");
    const Color sea = At(*picture, centre + Vec3{30, 0, 10});
    // The difference adds up three channels: 0.1 in red and 0.1 in green give 0.2 and pass the
    // 0.15 limit.
    for (const auto& [name, at] : things)
        EXPECT_GT(Difference(At(*picture, at + Vec3{0, 1.2f, 0}), sea), 0.15f) << name;
    EXPECT_GT(Difference(At(*picture, chest.Object().Position() + Vec3{0, 1, 0}), sea), 0.15f);
    EXPECT_TRUE(magnet.Get<SphereCollider>().IsEnabled());

    // Close up, for a look at the models.
    follow->SetEnabled(false);
    // The follow camera was switched off first, so that it does not pull the view back from this
    // position.
    follow->Object().SetPosition(centre + Vec3{0, 22, 14});
    follow->Object().LookAt(centre + Vec3{0, 0, 34});
    Step();
    Shoot("run-consumables-close");
}

} // namespace
