/*
 * Checks that the model, wreck and level paths in the data resolve through NamedTemplate to
 * templates that carry what their users read. It walks the skins table and the arena paths, then
 * asks for two names that must give an empty Template.
 */
#include "content/templates/NamedTemplates.h"
#include "content/templates/Arenas.h"
#include "match/ShipWreck.h"
#include "meta/progress/SkinsConfig.h"
#include "platform/data/DataFile.h"
#include "support/EngineTest.h"
#include "ui/match/SkinReferences.h"

namespace {

class NamedTemplates : public EngineTest {};

TEST_F(NamedTemplates, EveryPathInTheDataNamesItsTemplate) {
    const auto skins = LoadDataFile<SkinsConfig>("skins.json");
    for (const auto& [type, boat] : skins.boatSkins) {
        SCOPED_TRACE(boat.shipWreck);
        EXPECT_TRUE(NamedTemplate(boat.model).Prototype().Find<BoatSkinReferences>());
        // The wreck must be asserted here because it is instantiated next. A fresh copy shows its
        // base boat and hides the second and third.
        const Template wreck = NamedTemplate(boat.shipWreck);
        ASSERT_TRUE(wreck);
        // A wreck of each stage, the first shown until the match picks one.
        SceneObject& copy = wreck.Instantiate();
        const auto& stages = copy.Get<ShipWreck>();
        ASSERT_TRUE(stages.baseBoat && stages.secondBoat && stages.thirdBoat);
        EXPECT_TRUE(stages.baseBoat->IsActiveSelf());
        EXPECT_FALSE(stages.secondBoat->IsActiveSelf() || stages.thirdBoat->IsActiveSelf());
    }
    for (const auto& [type, shark] : skins.sharkSkins)
        EXPECT_TRUE(NamedTemplate(shark.model).Prototype().Find<SharkSkinReferences>()) << shark.model;
    for (const std::string& level : Arenas::Paths())
        EXPECT_TRUE(NamedTemplate(level)) << level;
    EXPECT_FALSE(NamedTemplate("models/wrecks/Nothing"));
    EXPECT_FALSE(NamedTemplate("levels/Nothing"));
}

} // namespace
