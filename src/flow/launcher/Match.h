#pragma once

#include "flow/config/GameConfig.h"
#include "flow/config/GameMode.h"
#include "flow/launcher/MatchPeers.h"
#include "match/GameLogic.h"
#include "match/host/ServerCallbacks.h"
#include "meta/progress/SkinsConfig.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioManager;
class Camera;
struct PlayerLoadout;
class SceneReferences;

// The match on this device, in the "Menu" scene beside the lobby. When it wakes it readies the progress, the store and
// the backend login and hands the scene's references to the match. When a session is ready, or the host of a private
// room starts, or a guest hears that its host launched, LaunchGame starts the match here; in single player it may
// first offer a start boost that a rewarded video pays for. At the end it shows Continue, which may show an
// interstitial, stops the session and loads "Menu" afresh.
class Match : public Component {
public:
    std::shared_ptr<const SkinsConfig> skinsConfig;
    // This device's loadout; the avatars' sharks wear its colour.
    std::shared_ptr<const PlayerLoadout> loadoutConfig;
    Handle<Camera> main; // The match camera, switched on at launch.
    Handle<AudioManager> musicManager;
    Handle<SceneObject> mordaxProp;
    Handle<SceneReferences> sceneReferences;
    Handle<MatchUI> ui;
    int firstFive = 0; // The easy-match counter, as a first run starts it; then "First5" keeps it.
    std::shared_ptr<const GameConfig> gameConfig;
    // Never changed by code. The easy-match counter counts only Classic matches by it.
    GameMode mode = GameMode::Classic;
    Handle<ServerCallbacks> serverCallbacks; // Found or added at the first host launch.
    // The template of each model path that skinsConfig names; the scene gives it. Empty for a path it does not know.
    std::function<Template(std::string_view)> skinTemplates;
    // The level is in place. Handed on to the host's match driver at launch.
    Event<> GameInitialized;

    Camera* CameraMain() const { return main.Get(); }
    SceneReferences* SceneRefs() const { return sceneReferences.Get(); }
    MatchUI* UI() const { return ui.Get(); }
    const std::vector<std::string>& GetBotNamesLocal() const { return Tuning().gameData.Match.botNameList; }
    const SkinsConfig& GetSkinsConfig() const;
    // The models that an avatar of this loadout wears. Empty skin names in the token become the defaults, written
    // back into it, as does a name that is no skin; a missing token counts as one with both names empty.
    SkinModels SkinModelsOf(PlayerLoadoutToken* token) const;

    void LaunchGame();

    // The start-boost offer.
    void PromoUsed();
    void PromoIgnored();
    void OnBoostAccepted();

    void ContinueButtonClicked();
    void ContinueToLobby();

    // Nothing calls these. The first repeats the launch's load-time report and easy-match count; the second takes
    // the match tuning from the backend's title data.
    void OnMatchStarting();
    void OnTitleDataRecieved(const std::map<std::string, std::string>& data);

    void OnWake() override;
    void OnEnd() override;

private:
    // Throws when the scene gave none.
    const GameConfig& Tuning() const;
    void OnGameFinished();
    void ReportLoadTime();
    // Whether this launch counted as one of the first easy matches.
    bool CountEasyMatch(bool isHost);
    void LaunchAsHost();
    void LaunchAsGuest();
    void StartWithoutOffer();
    void BeginMatch();
    void ForgetOffer();
    void UnmuteEverything();
    void MuteEverything();
};
