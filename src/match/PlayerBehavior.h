#pragma once

#include "flow/config/GameConfig.h"
#include "match/Radar.h"
#include "match/growth/GrowingThresholds.h"
#include "match/growth/MovementControlSettings.h"
#include "match/growth/PlayerColorConfig.h"
#include "netschema/EntityEventListener.h"
#include "netschema/PlayerState.h"
#include "platform/base/DateTime.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Template.h"

#include <deque>
#include <string>
#include <vector>

class ActionSliderPanel;
class Animator;
class AudioSource;
class BoatLineRenderer;
class CharacterController;
class Collider;
class Match;
class MatchHud;
class ObservableCollider;
class OnscreenJoyStick;
class Particles;
class RandomizePitch;
class ServerCallbacks;
class Slider;
class TextWidget;
class Trail;
class ArcSpawner;

// A networked match avatar, boat or Mordax by PlayerInfo.IsShark. The host owns every avatar and alone writes its
// state; the controlling device (the host for its own, a guest for its own) steers it and shows its HUD, camera and
// sounds; every peer runs its contacts, effects and property callbacks. An avatar that nobody controls is a bot.
//
// One header and one source file for each job: set-up and callbacks (PlayerBehavior.cpp), movement and the dash
// (PlayerBehaviorMovement.cpp), eating and scoring (PlayerBehaviorEating.cpp), becoming and losing Mordax
// (PlayerBehaviorMordax.cpp), the bot (PlayerBehaviorBot.cpp), the match end (PlayerBehaviorMatchEnd.cpp) and
// level-ups (PlayerBehaviorGrowth.cpp).
class PlayerBehavior : public EntityEventListener<IPlayerState> {
public:
    // --- Counts reported at the end. The owner counts the swimmers, the controlling device the boats eaten as Mordax.
    int swimmersCollectedByBoat = 0;
    int swimmersCollectedByShark = 0;
    int boatsCollectedByBoat = 0; // Nothing counts these; they travel as 0.
    int boatsCollectedByShark = 0;
    bool caughtBonusBoat = false; // Nothing sets it.

    // --- Parts of the avatar. Those marked "dressed" come from its skins (GameLogic::InitializePlayerBehavior).
    Template actionSliderTemplate;          // The world-space action arc.
    Handle<ActionSliderPanel> actionSlider; // The copy made for the controlling device.
    Handle<CharacterController> characterController;
    MovementControlSettings movControls;
    Handle<ObservableCollider> boatBody, sharkBody, sharkMouth; // Dressed.
    Handle<MatchHud> playerCanvas; // This device's HUD; only on the owner and the controlling device.
    Handle<SceneObject> ships;     // Dressed: the boat skin, holding the three stages.
    Handle<SceneObject> baseBoat, secondBoat, thirdBoat; // Dressed.
    Handle<SceneObject> currentBoat;
    Handle<SceneObject> paddleBoat;    // What the controller sees while it waits to come back.
    Handle<SceneObject> sharkShadow;   // The same for a shark-only avatar.
    Handle<SceneObject> joyStickPanel; // Kept; nothing reads it.
    Template shipWreck;                // Dressed.
    Handle<SceneObject> shark;         // Dressed: the Mordax model.
    Handle<SceneObject> fisherman;
    Handle<Animator> sharkAnims;  // Dressed; the state drives it.
    Handle<Trail> sharkFoamTrail; // Dressed.
    Handle<Trail> boatFoamTrail;  // Dressed.
    Handle<Radar> radar;
    Template pickedUpvfx, transformvfx; // Effects of eating, and of turning and growing.
    Handle<AudioSource> sizeUpSFX, crownSFX, dashSFX;
    Handle<RandomizePitch> pickUpSFX, fireSFX, heavyBulletSFX, mouthOpenSFX;
    Handle<ServerCallbacks> server; // The host's match driver; missing elsewhere.
    GrowingThresholds growingData;
    PlayerColorConfig colors;
    Handle<TextWidget> boatLevelText, playerNameText;
    Handle<SceneObject> infoDisplay;      // Holds the two texts; leaves for the scene root at start.
    Handle<Slider> healthBar;             // Mordax health; hidden while a boat.
    Handle<SceneObject> crown;            // The leader's crown; leaves the avatar at start.
    Handle<SceneObject> arrowBase, arrow; // The steering arrow under the controlled avatar, and its pointer.
    Handle<SceneObject> sharkArrowBase;   // Dressed: the arrow's size over Mordax.
    Handle<ArcSpawner> pickupDropper;
    Handle<Particles> biteVFX; // Dressed.
    Handle<OnscreenJoyStick> joyStick;
    Vec3 startPos;                                   // Set by the host's seating.
    int sharkLevel = 0;                              // Not read.
    int playerSourceScore = 0, otherSourceScore = 0; // Reported at the end; never changed.

    // --- Timing, for the match's analytics.
    DateTime timeMatchStart; // Host.
    DateTime timeAtBoatLevelStart, timeAtMordaxLevelStart, timeAtBoatLevelEnd, timeAtMordaxLevelEnd;
    DateTime timeAsMordaxStart, timeAsBoatStart, timeAsMordaxEnd, timeAsBoatEnd;
    float timeAsMordax = 0, timeAsBoat = 0; // Seconds in each form.
    bool isBoosting = false;                // During a Mordax dash.
    // Controlling guest: the speed at which each recent command first ran, by sequence, so that a command run again
    // after a correction covers the same ground.
    std::deque<std::pair<uint32_t, float>> firstRunSpeeds;
    TimeSpan timeFirstMordax{};                              // From the match start to the first turn into Mordax.
    std::vector<float> timePerLevelBoat, timePerLevelMordax; // Seconds at each level.

    Event<> KilledPlayer, Died; // Declared for listeners; nothing raises them.

    Handle<BoatLineRenderer> boatLine;
    Vec3 arrowBoatPos{0, 0, 11.88f}, arrowSharkPos{0, 0, 21.88f}; // The arrow pointer over each form.
    bool isBot = false;                                           // Set by the host's seating.
    Handle<Match> match;    // The launcher; set by the host's seating, missing on guests.
    bool sharkOnly = false; // Mordax for the whole match; set on the host's copy by the match set-up.
    // The current Mordax as this device sees it, for the proximity music; missing when this avatar is Mordax.
    Handle<SceneObject> CurrentMordax;
    Handle<SceneObject> myListener; // The controlling device's audio listener.
    GameConfig gameConfig;
    Template sharkTransformVFX;
    bool firstCall = true; // Until the first command has gone out.

    // --- Set-up and callbacks (PlayerBehavior.cpp)

    void OnWake() override;
    void Attached() override;
    void OnStart() override;
    void OnEnd() override;
    void OnEvent(SendNicknameEvent& event) override;
    // The stored nickname, or the seat's name when none is stored.
    std::string FetchNickName() const;
    void InitializePlayerInfoDisplay(const std::string& name);
    static constexpr size_t maxNicknameBytes = 48; // A longer nickname from the network is cut to this.
    // The first score slot of the game state whose PlayerName is this avatar's; null when there is none.
    PlayerInfo* ScoreRow() const;

    // --- Movement and the dash (PlayerBehaviorMovement.cpp)

    void OnJoystickMoved(Vec2 dir, float perc);
    void SimulateController() override;
    void ExecuteCommand(NetCommand& command, bool resetState) override;
    void SimulateOwner() override;
    void SimulateTest(bool force); // Moves an avatar that nobody controls.
    void SimulateSharkSwim();      // Eases XDIR toward the steering.
    void StartBoostMordax();
    Routine BoostMordax();
    // The dash and the heavy shot act only on an attached avatar that may move.
    bool MayAct() const;
    // Both speeds at once, as the host sets them; a guest sets the same for its own avatar so that it predicts alike.
    void SetSpeed(float speed);
    void UseMordaxSpeed(const MatchConfig& tuning);     // Mordax at the record's level.
    void UseKnockedOutSpeed(const MatchConfig& tuning); // The empty boat, a little faster than the boat it lost.
    // Controlling guest: a new Mordax level changes its speed as the host's level-up does.
    void FollowMordaxLevel(int level);
    void OnEvent(BoostMordaxEvent& event) override;

    // --- Eating and scoring (PlayerBehaviorEating.cpp)

    void PickedUp(Collider& other);
    void OnSharkBodyEnter(Collider& other);
    void OnEvent(UpdateActionPoints& event) override;
    Routine EnablePickUp(Handle<SceneObject> pickup);
    // Host: a gain of this avatar as it counts, cut for a bot while the host's player has few wins.
    int ReducedForBots(int gain) const;
    // Three points around `position`, each within 20 units in x and z, as the host's wreck drop reads them.
    static std::string LandingPoints(Vec3 position);

    // --- Becoming and losing Mordax (PlayerBehaviorMordax.cpp)

    void SetFirstShark();
    // The start of the avatar that is Mordax for the whole of a SharkOnly or BoatOnly match.
    void StartSharkOnly();
    // Host, on the Mordax whose health a hit of `killer` has emptied: it sinks, and the role passes to the killer.
    void KillShot(PlayerBehavior& killer);
    void SharkTransform();
    void TurnToShark();
    void TurnToBoat();
    void NewMordaxAlert(const std::string& playerName, Color playerColor);
    void HuntMordax();
    bool hasBeenMordax = false; // Host: timeFirstMordax holds the first turn.

    // --- The gun's heavy shot (PlayerBehaviorRadar.cpp)

    void HeavyShot();
    void OnEvent(HeavyShotEvent& event) override;

    // --- The bot (PlayerBehaviorBot.cpp)

    static constexpr float botWanderRadius = 525; // The bot's wandering points lie this near the stage centre.
    static constexpr float botTargetSeconds = 5;  // How long a bot chases one target at most.

    // Starts the wandering; a second call restarts it rather than adding another.
    void StartBot();
    Routine BotMovement();
    // What the bot's radar meets; it picks chase targets from these.
    void BotSensed(Collider& other);
    Routine ForgetTarget();
    RoutineHandle botMovement, forgetTimer;

    // --- The match end (PlayerBehaviorMatchEnd.cpp)

    void OnEvent(GameEndEvent& event) override;
    void OnEvent(GiveExperienceEvent& event) override;
    bool hasResult = false;      // Controlling device: the match's result has arrived.
    bool tookExperience = false; // Controlling device: the match's experience is in, and no more is taken.

    // --- Level-ups and growth (PlayerBehaviorGrowth.cpp)

    void OnScoreUpdated();
    void OnBoatLevelUpdated();
    void OnSharkScoreUpdated();
    void OnSharkLevelUpdated(int level);

private:
    void OnFrame() override;
    void ShowBoatAction();
    // The controlling device's HUD, its action button and its own scoreboard row.
    void TakeHud();
    void FillOwnRow();
};
