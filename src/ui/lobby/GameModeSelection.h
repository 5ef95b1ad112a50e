#pragma once

#include "flow/config/GameMode.h"
#include "meta/progress/SkinTypes.h"
#include "platform/events/Event.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameModeSelectionView;
struct Material;
struct PlayerLoadout;

// The lobby's choice of game mode, kept in the stored "SelectedGameMode", and the models that stand on the water for
// it: the chosen shark, the chosen boat, or both side by side.
class GameModeSelection : public Component {
public:
    Handle<GameModeSelectionView> ui;
    // The device shark looks like the phone it is played on.
    Template lobbyDroidShark, lobbyMacShark;
    std::map<BoatSkinType, Template> lobbyBoatSkins;
    std::map<SharkSkinType, Template> lobbySharkSkins;
    // Where the models stand: one alone, or shark and boat side by side.
    Handle<SceneObject> singleShark, singleBoat, dualShark, dualBoat;
    Vec3 boatScale = Vec3::one * 1.5f;
    Vec3 sharkScale = Vec3::one * 20;
    // Models sit on their own render layers, so that the lobby's lights and cameras can pick them out.
    int boatLayer = 18;
    int sharkLayer = 19;
    // The game's loadout. The shark wears its colour at every rebuild, as after coming back from a run, before the
    // skins screen has said anything.
    std::shared_ptr<const PlayerLoadout> loadout;

    // Raised at every change, first at the start with the stored mode. The view hears it first; the lobby adds its
    // handler when it wakes, after this component has.
    Event<GameMode> GameModeChanged;

    GameMode Mode() const { return mode; }
    const std::vector<Handle<SceneObject>>& SkinsInLobby() const { return skinsInLobby; }
    Handle<SceneObject> SharkModel() const { return sharkGO; }
    // The names of the chosen skins, as SavePlayerSkins last read them.
    const std::string& SharkSkin() const { return sharkSkin; }
    const std::string& BoatSkin() const { return boatSkin; }

    void OnWake() override;
    void OnStart() override;

    void SetGameMode(GameMode newMode);
    // For the mode buttons.
    void PlayClassicMode() { SetGameMode(GameMode::Classic); }
    void PlayMordaxMode() { SetGameMode(GameMode::SharkOnly); }
    void PlayHunterMode() { SetGameMode(GameMode::BoatOnly); }
    void PlayPrivateClassicMode() { SetGameMode(GameMode::PrivateClassic); }
    void PlayRampageMode() { SetGameMode(GameMode::Rampage); }

    void SetLobbySkin();
    // Reads the stored skin names; a missing one is the skin of value 0.
    void SavePlayerSkins();
    void DestroySkinsInLobby();
    // The skins screen saved a shark wearing this colour swap: it stays on every later rebuild.
    void OnSharkSkinSelected(const std::shared_ptr<Material>& material);

    // A name that no skin has, as an old or damaged store may hold, counts as the default skin.
    static SharkSkinType SharkSkinNamed(std::string_view name);
    static BoatSkinType BoatSkinNamed(std::string_view name);

private:
    SceneObject& Place(const Template& model, const Handle<SceneObject>& stand, Vec3 scale, int layer);
    const Template* SharkTemplate(SharkSkinType skin) const;
    const Template* BoatTemplate(BoatSkinType skin) const;
    void WearLoadoutColour();

    std::vector<Handle<SceneObject>> skinsInLobby;
    Handle<SceneObject> sharkGO;
    GameMode mode = GameMode::Rampage;
    std::string sharkSkin, boatSkin;
    std::shared_ptr<Material> lastSharkMat;
};
