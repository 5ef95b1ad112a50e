/*
 * Runs one match scene from waking to the return to the menu. OnWake readies the services and
 * LaunchGame sets up the host's or the guest's side, after which the match starts in one of three
 * ways: when the guests have loaded, after an offer of a rewarded video, or at once. The finish
 * shows a Continue button, and ContinueToLobby, after an advert if one is due, ends matchmaking
 * and loads the menu. Handlers put on the ad service are taken off again in OnEnd, ForgetOffer and
 * ContinueToLobby, with the same object and method they were added with.
 */
#include "flow/launcher/Match.h"

#include "core/io/Log.h"
#include "core/settings/Prefs.h"
#include "flow/matchmaking/Matchmaking.h"
#include "flow/services/Service.h"
#include "match/GameLogic.h"
#include "match/guest/ClientCallbacks.h"
#include "meta/account/BackendLogin.h"
#include "meta/progress/PlayerLoadout.h"
#include "meta/progress/Progress.h"
#include "meta/services/Ads.h"
#include "meta/services/Analytics.h"
#include "meta/store/Purchasing.h"
#include "platform/base/DateTime.h"
#include "platform/data/JsonMapping.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/replication/NetEntity.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdService.h"
#include "platform/services/HapticsService.h"
#include "platform/widgets/Button.h"
#include "ui/audio/AudioManager.h"

#include <fmt/format.h>

#include <cmath>

namespace {

bool RunsOnIphone() {
    return Engine::Get<Device>().RunsOn() == Platform::IPhone;
}

// Seconds from a stored UTC stamp to now, to two decimals, halves to even.
std::optional<double> SecondsSince(std::string_view stampKey) {
    const std::optional<DateTime> stamp = Prefs::GetDate(stampKey);
    if (!stamp)
        return std::nullopt;
    // Scaling by 100 keeps two decimals: 3.14159 becomes 314.159, rounds to 314 and gives 3.14.
    return std::nearbyint((DateTime::UtcNow() - *stamp).count() * 100) / 100;
}

// Service may have no matchmaking; the callers here cannot go on without it, so this throws
// instead of handing out null.
Matchmaking& CurrentMatchmaking() {
    Matchmaking* matchmaking = Service::GetMatchmaking();
    if (!matchmaking)
        throw std::logic_error("there is no session manager to launch the match with");
    return *matchmaking;
}

void SendBeganMatch() {
    Matchmaking_ServerBeganMatch::Create(CurrentMatchmaking().Net()).Send();
}

} // namespace

const GameConfig& Match::Tuning() const {
    if (!gameConfig)
        throw std::logic_error("the match has no tuning");
    return *gameConfig;
}

const SkinsConfig& Match::GetSkinsConfig() const {
    if (!skinsConfig)
        throw std::logic_error("the match has no skins");
    return *skinsConfig;
}

SkinModels Match::SkinModelsOf(PlayerLoadoutToken* token) const {
    const auto [sharkModel, boat] = GameLogic::GetSharkAndBoatSkin(token, GetSkinsConfig());
    // A missing lookup function counts as a missing template, so either one throws and the models
    // returned have no gaps.
    const auto find = [this](std::string_view path) {
        Template found = skinTemplates ? skinTemplates(path) : Template();
        if (!found)
            throw std::logic_error(fmt::format("no template for the skin model \"{}\"", path));
        return found;
    };
    return {.shark = find(sharkModel),
            .boats = find(boat->model),
            .shipWreck = find(boat->shipWreck),
            .colorSwap = loadoutConfig ? loadoutConfig->colorSwap : std::vector<Color>()};
}

// --- Waking and ending with the scene

void Match::OnWake() {
    if (Progress* progress = Service::GetProgress())
        progress->InitializeGameData();
    // Touches are single already: the engine follows one finger, with the mouse as touch 0.

    if (const std::optional<double> loadTime = SecondsSince("LoadingTimeStamp"))
        Prefs::SetString("InitialLoadTime", fmt::format("{}", *loadTime));

    if (RunsOnIphone())
        if (auto* haptics = Engine::Find<HapticsService>())
            haptics->Initialize();

    if (Purchasing* purchasing = Service::GetPurchasing(); purchasing && !purchasing->IsInitialized())
        purchasing->InitializePurchasing();

    // The login's answer is handled by the lasting services, so it is merged even when this scene has ended by then.
    BackendLogin::LogInUnlessLoggedIn();

    // The stored count wins over the member's initial value, which is written out the first time.
    if (Prefs::HasKey("First5"))
        firstFive = Prefs::GetInt("First5");
    else
        Prefs::SetInt("First5", firstFive);

    GameLogic::sceneRefs = sceneReferences;

    if (!musicManager)
        musicManager = Service::GetAudioManager();
    // The sound comes back after any ad, whichever way it ends.
    if (Ads* ads = Service::GetAds(); ads && musicManager) {
        // The handlers belong to the audio manager, not to this match, so OnEnd has to name the
        // same manager to remove them.
        AudioManager* audio = musicManager.Get();
        ads->InterstitialAdClosed.Add(audio, &AudioManager::UnmuteEverything);
        ads->InterstitialShowFailed.Add(audio, &AudioManager::UnmuteEverything);
        ads->RewardedVideoAdClosed.Add(audio, &AudioManager::UnmuteEverything);
        ads->RewardedVideoAdShowFailed.Add(audio, &AudioManager::UnmuteEverything);
    }
}

void Match::OnEnd() {
    if (Ads* ads = Service::GetAds(); ads && musicManager) {
        AudioManager* audio = musicManager.Get();
        ads->InterstitialAdClosed.Remove(audio, &AudioManager::UnmuteEverything);
        ads->InterstitialShowFailed.Remove(audio, &AudioManager::UnmuteEverything);
        ads->RewardedVideoAdClosed.Remove(audio, &AudioManager::UnmuteEverything);
        ads->RewardedVideoAdShowFailed.Remove(audio, &AudioManager::UnmuteEverything);
    }
    for (NetEntity* entity : Scenes::FindAll<NetEntity>())
        ::Destroy(Handle<SceneObject>(entity->Object()));
    // The avatars, pickups and player records of this match with it, so that the next starts empty.
    GameLogic::Clear();
    // Fetched now, so that it has the time until the next Continue to load.
    if (auto* service = Engine::Find<AdService>())
        service->LoadInterstitial();
}

// --- Launch

void Match::LaunchGame() {
    Matchmaking& matchmaking = CurrentMatchmaking();
    // Matchmaking is given the tuning held at this moment; OnTitleDataRecieved does not pass later
    // tuning on to it.
    matchmaking.gameConfig = gameConfig;
    Log::Message(fmt::format("Starting {} For {}", EnumName(matchmaking.SelectedConnectionMode()),
                             EnumName(matchmaking.SelectedGameMode())));

    ReportLoadTime();
    const bool isHost = matchmaking.Net().IsServer();
    CountEasyMatch(isHost);

    if (ui)
        ui->ShowMatchHUD();
    if (main)
        main->SetEnabled(true);

    if (isHost)
        LaunchAsHost();
    else
        LaunchAsGuest();

    // A host of others starts nothing here: the start is left to the handler, and the video offer
    // is skipped.
    if (isHost && matchmaking.SelectedConnectionMode() != ConnectionMode::SinglePlayer) {
        // A private room begins once every guest has its match loaded.
        matchmaking.AllGuestsLoaded.Add(this, [] {
            if (GameDataEventListener* data = GameLogic::gameData.Get())
                data->StartMatch();
        });
        return;
    }
    auto* adService = Engine::Find<AdService>();
    // Reached by guests and by a single-player host, so the host check leaves the offer to single
    // player. The match then starts from PromoUsed or PromoIgnored, not from here.
    if (isHost && adService && adService->IsRewardedVideoAvailable() && ui) {
        ui->ShowPromoStartButtons({this, &Match::PromoUsed}, {this, &Match::PromoIgnored});
        return;
    }
    StartWithoutOffer();
}

// From the last hosted or joined start; a single-player start leaves the stamp as it was.
void Match::ReportLoadTime() {
    if (const std::optional<double> loadTime = SecondsSince("LobbyTimeStamp"))
        Analytics::AppEvents::MatchLoadTime(static_cast<float>(*loadTime));
}

bool Match::CountEasyMatch(bool isHost) {
    // With easySharkGames at 5, a count of 5 still passes and becomes 6, and 6 stops the counting.
    // Matches that this player hosts do not count.
    if (firstFive > Tuning().gameData.Match.easySharkGames || isHost || mode != GameMode::Classic)
        return false;
    ++firstFive;
    Prefs::SetInt("First5", firstFive);
    return true;
}

void Match::OnMatchStarting() {
    ReportLoadTime();
    if (CountEasyMatch(CurrentMatchmaking().Net().IsServer()))
        Log::Error(fmt::format("Current easy match: {}", firstFive));
}

void Match::OnTitleDataRecieved(const std::map<std::string, std::string>& data) {
    if (data.empty()) {
        Log::Error("Error: Title data was not recieved");
        return;
    }
    const auto found = data.find("GameData");
    if (found == data.end())
        return;
    // Tuning that cannot be read leaves the tuning that the game came with.
    const std::optional<GameData> read = TryFromJsonText<GameData>(found->second);
    if (!read) {
        Log::Warning("The title data's GameData could not be read; the built-in tuning stays");
        return;
    }
    // The current tuning is copied, changed and swapped in rather than edited in place, so others
    // who hold the old pointer see no change. Without any tuning yet, it starts from the defaults.
    auto config = std::make_shared<GameConfig>(gameConfig ? *gameConfig : GameConfig{});
    config->gameData = *read;
    gameConfig = std::move(config);
    Log::Message("<<<<<<<<<<<<<<<Set Game Data Locally>>>>>>>>>>>>>>>>>>>");
}

void Match::LaunchAsHost() {
    // Callbacks already known or found in the scene are used as they are; Init is called just for
    // the component added here.
    if (!serverCallbacks)
        serverCallbacks = Scenes::Find<ServerCallbacks>();
    if (!serverCallbacks) {
        Session& net = CurrentMatchmaking().Net();
        ServerCallbacks& added = Object().AddWith<ServerCallbacks>([&](ServerCallbacks& made) { made.session = &net; });
        serverCallbacks = added;
        added.Init(gameConfig, *this);
    }
    serverCallbacks->GameFinished.Add(this, &Match::OnGameFinished);
    // Those who wait for the level now; the level may be in before InitializeMatch returns.
    serverCallbacks->GameInitialized.Add(this, [waiting = GameInitialized] { waiting.Invoke(); });
    serverCallbacks->InitializeMatch(CurrentMatchmaking().SelectedGameMode());
}

void Match::LaunchAsGuest() {
    ClientCallbacks* client = Scenes::Find<ClientCallbacks>();
    if (!client) {
        Log::Error("COULDN'T FIND CLIENTCALLBACKS!!!!!!!!!!");
        return;
    }
    client->Init(gameConfig);
    client->GameFinished.Add(this, &Match::OnGameFinished);
}

void Match::StartWithoutOffer() {
    // The host alone announces the start; a guest goes straight to its own data.
    if (CurrentMatchmaking().Net().IsServer())
        SendBeganMatch();
    if (GameDataEventListener* data = GameLogic::gameData.Get())
        data->StartMatch();
}

void Match::OnGameFinished() {
    Log::Message(CurrentMatchmaking().Net().IsServer() ? "Called from server gamefinished callback"
                                                       : "Called from client gamefinished callback");
    if (ui)
        ui->ShowContinueButton({this, &Match::ContinueButtonClicked});
}

// --- The start boost

void Match::PromoUsed() {
    Ads* ads = Service::GetAds();
    if (!ads) {
        // Without an ad service the player's yes is treated as a no, so the match still starts.
        PromoIgnored();
        return;
    }
    // Added before the video is shown, so that its closing or failing finds a handler.
    ads->RewardedVideoAdClosed.Add(this, &Match::OnBoostAccepted);
    ads->RewardedVideoAdShowFailed.Add(this, &Match::PromoIgnored);
    if (ui)
        ui->DisablePromoStartButtons();
    MuteEverything();
    // A video that went away since the offer showed counts as one that failed, so the match still starts.
    if (!ads->ShowRewardedVideoAd())
        PromoIgnored();
}

// The player's refusal, a missing ad service and a video that fails to show end here. The handlers
// go first, so a later ad event cannot start the match a second time.
void Match::PromoIgnored() {
    ForgetOffer();
    if (ui)
        ui->HidePromoStartButtons();
    // No host check is needed, as LaunchGame makes the offer to a host alone.
    SendBeganMatch();
    UnmuteEverything();
    if (GameDataEventListener* data = GameLogic::gameData.Get())
        data->StartMatch();
}

// A closed video counts as accepted, whether or not it paid out.
void Match::OnBoostAccepted() {
    if (ui)
        ui->HidePromoStartButtons();
    UnmuteEverything();
    SendBeganMatch();
    if (GameDataEventListener* data = GameLogic::gameData.Get()) {
        // The boost comes after StartMatch, and is what sets this path apart from PromoIgnored.
        data->StartMatch();
        data->Boost(CurrentMatchmaking().SelectedGameMode());
    }
    ForgetOffer();
}

// Both handlers go, whichever fired: one left on would answer a later rewarded video and start the
// match again.
void Match::ForgetOffer() {
    if (Ads* ads = Service::GetAds()) {
        ads->RewardedVideoAdClosed.Remove(this, &Match::OnBoostAccepted);
        ads->RewardedVideoAdShowFailed.Remove(this, &Match::PromoIgnored);
    }
}

void Match::MuteEverything() {
    if (musicManager)
        musicManager->MuteEverything();
}

void Match::UnmuteEverything() {
    if (musicManager)
        musicManager->UnmuteEverything();
}

// --- Continue

void Match::ContinueButtonClicked() {
    // Blocks a second press while the advert or the scene change is under way.
    if (ui && ui->continueButton)
        ui->continueButton->interactable = false;
    Log::Message("Called from continuuebuttonclicked");
    Ads* ads = Service::GetAds();
    if (ads && *GameLogic::showInterstitialAd && !Progress::PurchasedNoAds()) {
        // Whichever event comes first continues to the lobby, and ContinueToLobby then removes all
        // three handlers, so a second event for the same video does nothing here.
        ads->InterstitialAdClosed.Add(this, &Match::ContinueToLobby);
        ads->InterstitialWatchedSuccessfully.Add(this, &Match::ContinueToLobby);
        // One that fails to show after all goes on to the lobby too, rather than leave the player on the board.
        ads->InterstitialShowFailed.Add(this, &Match::ContinueToLobby);
        if (ads->ShowInterstitialAd()) {
            // Muted only once the advert shows; the handlers added in OnWake bring the sound back.
            MuteEverything();
            return;
        }
    }
    // A show that fails at once leaves the three handlers on and falls through to this call, which
    // takes them off.
    ContinueToLobby();
}

void Match::ContinueToLobby() {
    if (Ads* ads = Service::GetAds()) {
        ads->InterstitialAdClosed.Remove(this, &Match::ContinueToLobby);
        ads->InterstitialWatchedSuccessfully.Remove(this, &Match::ContinueToLobby);
        ads->InterstitialShowFailed.Remove(this, &Match::ContinueToLobby);
    }
    for (const Handle<SceneObject>& tag : *GameLogic::infoDisplays)
        ::Destroy(tag);
    // Just the first child is destroyed, and an empty holder is left alone.
    if (ui && ui->rewardHolder && ui->rewardHolder->ChildCount() > 0)
        ::Destroy(Handle<SceneObject>(ui->rewardHolder->Child(0)));
    if (RunsOnIphone())
        if (auto* haptics = Engine::Find<HapticsService>())
            haptics->Release();

    Log::Message("CONTINUING TO LOBBY");
    Matchmaking& matchmaking = CurrentMatchmaking();
    matchmaking.KillMatchmaking();
    Log::Message("CONTINUING TO LOBBY AFTER KILLING MATCHMAKING");
    // The session is asked after matchmaking has been killed. While it still runs, the menu is
    // loaded through it; otherwise the scene is loaded directly.
    if (matchmaking.Net().IsRunning())
        matchmaking.Net().LoadScene("Menu");
    else
        Scenes::Load("Menu");
}
