/*
 * Runs the lobby's mode choice in a bare scene and reads back what it shows, stores and announces.
 * A test writes its Prefs first, then Build spawns the selection with its maps and stands and lets
 * one step pass, in which the opening mode is raised. After that SetGameMode drives the selection,
 * and the results are read from SkinsInLobby, the children of the stands and the stored number.
 * The later tests follow the shark's material across mode changes, since a change of mode puts new
 * models on the stands.
 */
#include "ui/lobby/GameModeSelection.h"
#include "core/settings/Prefs.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "support/EngineTest.h"

namespace {

// Makes a prototype whose renderer sits on a child and not on its root, so whoever colours or
// inspects a model has to search its children, as the material checks below do with
// FindInChildren.
Template Model(std::string name) {
    return {std::move(name), [](SceneObject& model) { model.AddChild("body").Add<MeshRenderer>(); }};
}

// The choice with two sharks and two boats to show, and its four stands.
class GameModeSelectionTest : public EngineTest {
protected:
    // Stored skins and mode have to be in Prefs before this call, because the selection takes them
    // up while it is built. Without a loadout the pointer stays empty.
    GameModeSelection& Build(std::shared_ptr<const PlayerLoadout> loadout = {}) {
        SceneObject& root = Spawn("lobby", [&](SceneObject& lobby) {
            lobby.AddWith<GameModeSelection>([&](GameModeSelection& choice) {
                choice.loadout = loadout;
                choice.lobbySharkSkins = {{SharkSkinType::Mordax, Model("MordaxShark")},
                                          {SharkSkinType::Tiger, Model("TigerShark")}};
                choice.lobbyBoatSkins = {{BoatSkinType::RedFishingBoat, Model("RedBoat")},
                                         {BoatSkinType::PirateBoat, Model("PirateBoat")}};
                choice.singleShark = lobby.AddChild("singleShark");
                choice.singleBoat = lobby.AddChild("singleBoat");
                choice.dualShark = lobby.AddChild("dualShark");
                choice.dualBoat = lobby.AddChild("dualBoat");
            });
        });
        GameModeSelection& choice = root.Get<GameModeSelection>();
        // Subscribed after the spawn but before the first step, so raised also catches the
        // announcement of the opening mode. Stepping first would lose it.
        choice.GameModeChanged.Add([this](GameMode mode) { raised.push_back(mode); });
        Step();
        return choice;
    }

    // Names each model as stand/model, for example "dualShark/TigerShark", so one string proves
    // both the skin and the place. The order is that of SkinsInLobby, shark before boat, and the
    // expectations rely on it.
    static std::vector<std::string> Standing(const GameModeSelection& choice) {
        std::vector<std::string> shown;
        for (const Handle<SceneObject>& model : choice.SkinsInLobby())
            shown.push_back(model->Parent()->name + "/" + model->name);
        return shown;
    }

    // Modes in the order they were announced since Build subscribed.
    std::vector<GameMode> raised;
};

TEST_F(GameModeSelectionTest, AFirstStartShowsRampageWithTheDefaultSharkAlone) {
    GameModeSelection& choice = Build();
    // Exactly one announcement: a second one for the same opening mode would fail here.
    EXPECT_THAT(raised, testing::ElementsAre(GameMode::Rampage));
    // The literal 4 pins the number under which Rampage is stored. Renumbering the enum would make
    // choices already stored mean another mode. The fallback of -1 tells a missing key from a
    // stored one.
    EXPECT_EQ(Prefs::GetInt("SelectedGameMode", -1), 4);
    EXPECT_THAT(Standing(choice), testing::ElementsAre("singleShark/MordaxShark"));
    EXPECT_EQ(choice.SharkModel()->LocalScale(), Vec3::one * 20);
}

TEST_F(GameModeSelectionTest, EachModeStandsItsModels) {
    // Expects the Tiger and the pirate boat throughout, neither of which is a default skin, so a
    // selection that ignored the stored names would show up as MordaxShark or RedBoat.
    const std::pair<GameMode, std::vector<std::string>> cases[] = {
        {GameMode::Classic, {"dualShark/TigerShark", "dualBoat/PirateBoat"}},
        {GameMode::PrivateClassic, {"dualShark/TigerShark", "dualBoat/PirateBoat"}},
        {GameMode::SharkOnly, {"singleShark/TigerShark"}},
        {GameMode::BoatOnly, {"singleBoat/PirateBoat"}},
        {GameMode::Rampage, {"singleShark/TigerShark"}},
    };
    Prefs::SetString("SelectedSharkSkin", "Tiger");
    Prefs::SetString("SelectedBoatSkin", "PirateBoat");
    GameModeSelection& choice = Build();
    for (const auto& [mode, models] : cases) {
        SCOPED_TRACE(EnumName(mode));
        choice.SetGameMode(mode);
        Step(); // The models of the mode before are gone by now.
        EXPECT_EQ(choice.Mode(), mode);
        EXPECT_EQ(Prefs::GetInt("SelectedGameMode", -1), static_cast<int>(mode));
        EXPECT_EQ(Standing(choice), models);
        // SkinsInLobby could be right while an old model still hangs on a stand, so the children
        // of the four stands are counted as well: Classic gives 1 + 1 = 2, SharkOnly gives 1.
        int standing = 0;
        for (const char* stand : {"singleShark", "singleBoat", "dualShark", "dualBoat"})
            standing += choice.Object().FindChild(stand)->ChildCount();
        EXPECT_EQ(standing, static_cast<int>(models.size()));
    }
    // The enlargement to 20 belongs to the spawned copy. If it were written to the shared
    // prototype, later copies would start from the wrong size.
    EXPECT_EQ(choice.lobbyBoatSkins.at(BoatSkinType::PirateBoat).Prototype().LocalScale(), Vec3::one);
    EXPECT_EQ(choice.SkinsInLobby().back()->LocalScale(), Vec3::one * 20) << "the last mode shows the shark alone";
}

// A store from an older game, or a damaged one, may name skins that no longer exist, and a skin may have no lobby model
// yet. The lobby shows the default skin instead of nothing.
TEST_F(GameModeSelectionTest, UnknownOrUnmodelledSkinsStandInTheDefaults) {
    // Neither name has an entry in the maps that Build fills, so both have to fall back: the shark
    // to Mordax, the boat to the red one.
    Prefs::SetString("SelectedSharkSkin", "Megalodon");
    Prefs::SetString("SelectedBoatSkin", "SwanBoat");
    Prefs::SetInt("SelectedGameMode", 99);
    GameModeSelection& choice = Build();
    EXPECT_EQ(choice.Mode(), GameMode::Rampage) << "a stored number that is no mode";
    choice.SetGameMode(GameMode::Classic);
    // Read without a step in between: SkinsInLobby already lists the new models when SetGameMode
    // returns, although the old ones may hang on until the next step.
    EXPECT_THAT(Standing(choice), testing::ElementsAre("dualShark/MordaxShark", "dualBoat/RedBoat"));
    EXPECT_EQ(GameModeSelection::SharkSkinNamed("Megalodon"), SharkSkinType::Mordax);
    EXPECT_EQ(GameModeSelection::BoatSkinNamed("PirateBoat"), BoatSkinType::PirateBoat);

    // Written straight into the storage to get a string and a float under a key that is otherwise
    // an int. The float 0.0 must not pass for the stored number 0 either.
    for (const StoredSettings::Value& stored :
         {StoredSettings::Value{std::string("Classic")}, StoredSettings::Value{0.0f}}) {
        // The value goes in after the restart and before Build, which is when the mode is read.
        Restart();
        Engine::Get<StoredSettings>().Set("SelectedGameMode", stored);
        EXPECT_EQ(Build().Mode(), GameMode::Rampage) << "a stored value that is no number";
    }
}

TEST_F(GameModeSelectionTest, ASelectedColourStaysOnEveryLaterShark) {
    GameModeSelection& choice = Build();
    const auto swap = std::make_shared<Material>(Material{.name = "Crimson"});
    choice.OnSharkSkinSelected(swap);
    // BoatOnly takes the shark away, so the one that Classic brings is a new object and can have
    // the colour only if the selection remembered it. The material is compared by pointer: it has
    // to be the very one handed over.
    choice.SetGameMode(GameMode::BoatOnly);
    choice.SetGameMode(GameMode::Classic);
    EXPECT_EQ(choice.SharkModel()->FindInChildren<MeshRenderer>()->material, swap);
}

// Back from a run the lobby is built anew and nothing has been chosen in it yet: the shark wears the loadout's colour
// from its first showing, and the boat keeps its own look.
TEST_F(GameModeSelectionTest, TheSharkWearsTheLoadoutsColourWheneverTheModeIsSet) {
    const Color crimson{0.8f, 0.1f, 0.1f, 1};
    auto loadout = std::make_shared<PlayerLoadout>();
    // Both colours are the same crimson, so the palette checks below may look at either entry.
    loadout->colorSwap = {crimson, crimson};
    GameModeSelection& choice = Build(loadout);
    // Gives the material set on the model's renderer. An empty pointer means that no colour was
    // put on and the model keeps its own look.
    auto wears = [](SceneObject& model) { return model.FindInChildren<MeshRenderer>()->material; };
    ASSERT_TRUE(wears(*choice.SharkModel()));
    EXPECT_EQ(wears(*choice.SharkModel())->palette.at(1), crimson);

    choice.SetGameMode(GameMode::BoatOnly);
    EXPECT_FALSE(choice.SharkModel()) << "no shark stands to wear it";
    // In BoatOnly the first and sole model is the boat, which must not pick up the shark's colour.
    EXPECT_FALSE(wears(*choice.SkinsInLobby().at(0)));
    choice.SetGameMode(GameMode::Classic);
    ASSERT_TRUE(wears(*choice.SharkModel()));
    EXPECT_EQ(wears(*choice.SharkModel())->palette.at(0), crimson);
}

} // namespace
