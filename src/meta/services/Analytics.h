/*
 * Declares the game's event reporting as static functions grouped by topic, so other code can
 * report without holding the component. Purchasing, for example, reports bought products, failed
 * purchases and unlocked achievements this way. The component itself adds the lifecycle hooks and
 * the state of one funnel routine, which belongs to the instance, while CanLog is shared by the
 * whole program.
 */
#pragma once

#include "platform/backend/BackendCalls.h"
#include "platform/base/DateTime.h"
#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

// Declared without its values, which is enough to pass a stage by value below and spares this
// header an include.
enum class StageType;

// Sends player events to the backend and milestones to attribution, and follows a player's first ten minutes.
// Whatever happens before the first login is dropped.
class Analytics : public Component {
public:
    // Code outside this class reads it too: Purchasing sends revenue to attribution only while it
    // is true.
    static inline Resettable<bool> CanLog;

    void OnWake() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    // The login calls the first when it brought no user data at all, and otherwise the second.
    void CommenceInitialRetentionLogs();
    void InitialRetentionContinue(const UserData& userData);

    // Leaving `body` out passes an empty optional, which is distinct from passing an object with
    // no fields.
    static void BackendLog(const std::string& eventName, std::optional<Json::Object> body = {});
    static void LogCurrentScene(int funnelCount);
    static void LogAttributionRoundOne();
    static void LogAttributionRoundTwo();
    static void CallAd();

    struct Match {
        // One avatar's match. Times are seconds.
        struct Summary {
            float timeAsMordax = 0;
            float timeAsBoat = 0;
            // Seconds like the other times, with one entry per boat level, so its length varies
            // from match to match.
            std::vector<float> timePerLevelBoat;
            float pointsPerSecond = 0;
            bool bonusBoatCaught = false;
            int swimmersCollectedAsMordax = 0;
            int swimmersCollectedAsBoat = 0;
            int boatsDestroyedAsMordax = 0;
            int boatsDestroyedAsBoat = 0;
            float playerSourceScore = 0;
            float otherSourceScore = 0;
        };

        static void Start(std::string_view map, std::string_view gameType, int playersInRoom);
        static void Events(const Summary& summary);
        // `matchResult` is "win" or "lose", and `resultEntity` "shark" or "boat".
        static void End(std::string_view map, std::string_view gameType, std::string_view matchResult,
                        std::string_view resultEntity, int score);
        // The first time is a TimeSpan while the times per level are plain floats, so the two
        // cannot be swapped by accident.
        static void General(std::string_view map, std::string_view gameType, TimeSpan timeFirstMordax,
                            const std::vector<float>& timePerLevelMordax);
        static void PlayerScores(const std::vector<int>& scoreAverages);
    };

    struct NewMordaxMode {
        // Each field starts at zero or false, so a caller fills in only what the run produced. The
        // stage is not among them and goes to GameEnded on its own.
        struct Results {
            int score = 0;
            int highScore = 0;
            int coins = 0;
            int sharkPoints = 0;
            float completion = 0;
            float bestCompletion = 0;
            float stars = 0;
            bool boosted = false;
            bool addedTime = false;
            bool revived = false;
            int secondsPlayed = 0;
            int scoreMult = 0;
            int coinMult = 0;
            int extraTime = 0;
            int healthDrop = 0;
            int invulnerability = 0;
            int magnet = 0;
        };

        static void GameEnded(StageType stage, const Results& results);
        static void DoubledCoins();
        static void FinishedStageOBStep(int stepIndex);
        static void FinishedLobbyOBStep(int stepIndex);
        static void FinishedOnboarding();
    };

    struct EULA {
        static void Accepted(bool isAccepted);
    };

    struct Lobby {
        static void EnteredStore();
        static void ClickedSupportButton();
    };

    struct Purchases {
        // Takes the product id. Purchasing calls it for a tracked purchase even while CanLog is
        // false, since that flag guards only its attribution call.
        static void PurchaseSuccess(std::string_view itemPurchased);
        // Purchasing passes the name of the store's PurchaseFailureReason.
        static void PurchaseFailed(std::string_view failReason);
    };

    struct Achievements {
        // Purchasing calls this once the backend has confirmed the grant. The reward is then the
        // first newly granted product id, and the count comes from the "TotalMatches" preference.
        static void Unlocked(std::string_view achievementName, std::string_view reward, int matchesPlayed);
    };

    struct AccountInfo {
        static void Created();
        static void FreshInstall();
        static void LevelGained(std::string_view playerLevel);
    };

    struct AppEvents {
        static void LobbyLoadTime(float seconds);
        static void MatchLoadTime(float seconds);
        static void GameLaunched(float timeSinceLastLaunch);
        static void FreshInstall(std::string_view device, std::string_view os);
    };

    struct Ads {
        enum class Location { DeathToast, VictoryToast, MatchEnd };
        // Repeats the enumerators for Boost.Describe, which sees only those listed here, so a new
        // location goes into both lines.
        BOOST_DESCRIBE_NESTED_ENUM(Location, DeathToast, VictoryToast, MatchEnd)

        static void Viewed(Location location);
        static void Opened(Location location);
        static void Failed(Location location);
        static void Clicked(Location location);
        static void Closed(Location location);
    };

private:
    void OnLoggedIn();
    void StartFunnel(DateTime firstLogin);
    // Takes the time by value because a coroutine keeps its own copy of such a parameter while it
    // is suspended, whereas a reference could dangle.
    Routine FollowFunnel(DateTime firstLogin);

    RoutineHandle funnel;
    bool hasFunnelStarted = false;
};
