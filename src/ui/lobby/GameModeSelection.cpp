#include "ui/lobby/GameModeSelection.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "meta/progress/PlayerLoadout.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "ui/lobby/GameModeSelectionView.h"

namespace {

constexpr std::string_view selectedGameModeKey = "SelectedGameMode";
constexpr std::string_view selectedSharkSkinKey = "SelectedSharkSkin";
constexpr std::string_view selectedBoatSkinKey = "SelectedBoatSkin";

// A stored value that is no mode, from an older game or a damaged store, counts as the one a new player gets: a number
// of no mode, or something that is no number at all.
GameMode StoredGameMode() {
    return EnumFromNumber<GameMode>(Prefs::GetInt(selectedGameModeKey, -1)).value_or(GameMode::Rampage);
}

void SetLayerOfTree(SceneObject& root, int layer) {
    root.VisitTree(Inactive::Include, [layer](SceneObject& object) { object.SetLayer(layer); });
}

} // namespace

void GameModeSelection::OnWake() {
    GameModeChanged.Clear();
    if (ui)
        GameModeChanged.Add(Handler<GameMode>(ui.Get(), &GameModeSelectionView::OnGameModeChanged));
    const bool onIphone = Engine::Get<Device>().RunsOn() == Platform::IPhone;
    const Template& deviceShark = onIphone ? lobbyMacShark : lobbyDroidShark;
    if (deviceShark)
        lobbySharkSkins[SharkSkinType::DeviceMordax] = deviceShark;
}

void GameModeSelection::OnStart() {
    SetGameMode(StoredGameMode());
}

void GameModeSelection::SetGameMode(GameMode newMode) {
    Log::Message("Changed Game Mode to " + EnumName(newMode));
    Prefs::SetInt(selectedGameModeKey, static_cast<int>(newMode));
    GameModeChanged.Invoke(newMode);
    mode = newMode;
    SetLobbySkin();
}

void GameModeSelection::WearLoadoutColour() {
    if (!loadout || loadout->colorSwap.empty() || !sharkGO)
        return;
    // The loadout keeps the chosen colour's palette, which the model's first renderer wears alone.
    if (auto* renderer = sharkGO->FindInChildren<MeshRenderer>(Inactive::Include)) {
        auto& palette = renderer->OwnMaterial().palette;
        std::copy_n(loadout->colorSwap.begin(), std::min(palette.size(), loadout->colorSwap.size()), palette.begin());
    }
}

void GameModeSelection::OnSharkSkinSelected(const std::shared_ptr<Material>& material) {
    lastSharkMat = material;
    SetLobbySkin();
}

SharkSkinType GameModeSelection::SharkSkinNamed(std::string_view name) {
    return ParseEnum<SharkSkinType>(name).value_or(SharkSkinType{});
}

BoatSkinType GameModeSelection::BoatSkinNamed(std::string_view name) {
    return ParseEnum<BoatSkinType>(name).value_or(BoatSkinType{});
}

void GameModeSelection::SavePlayerSkins() {
    sharkSkin =
        Prefs::HasKey(selectedSharkSkinKey) ? Prefs::GetString(selectedSharkSkinKey) : EnumName(SharkSkinType{});
    boatSkin = Prefs::HasKey(selectedBoatSkinKey) ? Prefs::GetString(selectedBoatSkinKey) : EnumName(BoatSkinType{});
}

void GameModeSelection::SetLobbySkin() {
    Log::Message("SET LOBBY SKIN!!!!!!!!!!!!!!!!");
    DestroySkinsInLobby();
    sharkGO = {}; // Gone with the rest, though it reads as there until the step ends.
    SavePlayerSkins();

    const bool showsShark = mode != GameMode::BoatOnly;
    const bool showsBoat = mode == GameMode::Classic || mode == GameMode::PrivateClassic || mode == GameMode::BoatOnly;
    const bool sideBySide = showsShark && showsBoat;

    if (showsShark)
        if (const Template* shark = SharkTemplate(SharkSkinNamed(sharkSkin))) {
            SceneObject& model = Place(*shark, sideBySide ? dualShark : singleShark, sharkScale, sharkLayer);
            sharkGO = model;
            if (lastSharkMat)
                if (auto* renderer = model.FindInChildren<MeshRenderer>(Inactive::Include))
                    renderer->material = lastSharkMat;
        }
    if (showsBoat)
        if (const Template* boat = BoatTemplate(BoatSkinNamed(boatSkin)))
            Place(*boat, sideBySide ? dualBoat : singleBoat, boatScale, boatLayer);
    // At every rebuild, not only a change of mode: a boat saved alone must not take the colour off the shark.
    WearLoadoutColour();
}

void GameModeSelection::DestroySkinsInLobby() {
    for (const Handle<SceneObject>& model : skinsInLobby)
        Destroy(model);
    skinsInLobby.clear();
}

SceneObject& GameModeSelection::Place(const Template& model, const Handle<SceneObject>& stand, Vec3 scale, int layer) {
    SceneObject& placed = model.Instantiate(stand);
    placed.SetLocalPlacement({{}, {}, scale});
    SetLayerOfTree(placed, layer);
    skinsInLobby.emplace_back(placed);
    return placed;
}

// A skin that the lobby has no model for yet stands in the default skin's model, so that the water is never empty.
const Template* GameModeSelection::SharkTemplate(SharkSkinType skin) const {
    for (const SharkSkinType candidate : {skin, SharkSkinType{}})
        if (const auto found = lobbySharkSkins.find(candidate); found != lobbySharkSkins.end() && found->second)
            return &found->second;
    LogError("The lobby has no model for the shark {}", EnumName(skin));
    return nullptr;
}

const Template* GameModeSelection::BoatTemplate(BoatSkinType skin) const {
    for (const BoatSkinType candidate : {skin, BoatSkinType{}})
        if (const auto found = lobbyBoatSkins.find(candidate); found != lobbyBoatSkins.end() && found->second)
            return &found->second;
    LogError("The lobby has no model for the boat {}", EnumName(skin));
    return nullptr;
}
