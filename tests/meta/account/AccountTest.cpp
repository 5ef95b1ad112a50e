/*
 * Checks the login and the progress it merges, against a backend that runs inside the test or one
 * that refuses or never answers. A test usually loads the progress, logs in, and compares the
 * calls recorded in begun with the values in Progress and Prefs. StartProcess stands for a restart
 * of the game: it keeps the data folder, and with it the backend's database and the device
 * identifier, but empties begun. Deleting the Prefs before it therefore imitates a reinstall on
 * the same device. LoginStepsTest adds recorders for the support and attribution services, which
 * write into one shared list so that the order between them can be compared.
 */
#include "meta/account/AccountFixture.h"

#include "core/io/DeviceIDManager.h"
#include "core/settings/Prefs.h"
#include "flow/boot/GDPRAcceptance.h"
#include "platform/base/Strings.h"
#include "platform/device/Settings.h"
#include "platform/services/AttributionService.h"
#include "platform/services/SupportService.h"

namespace {

// Writes its calls into the fixture's list, which it holds by reference and so must not outlive.
class RecordingSupport : public SupportService {
public:
    explicit RecordingSupport(std::vector<std::string>& steps) : steps(steps) {}

    void Install(const SupportCredentials&, const SupportOptions&) override {}
    void LogIn(const SupportUser& user) override {
        // Throws before anything is recorded, so a failed support login leaves neither a step nor
        // a user behind.
        if (fails)
            throw std::runtime_error("support is down");
        steps.push_back("support");
        this->user = user;
    }
    void LogOut() override { steps.push_back("support out"); }
    void ShowFaq(const SupportOptions&) override {}

    std::vector<std::string>& steps;
    SupportUser user;
    bool fails = false;
};

class RecordingAttribution : public AttributionService {
public:
    explicit RecordingAttribution(std::vector<std::string>& steps) : steps(steps) {}

    void Start(AttributionSetup given) override {
        steps.push_back("attribution");
        // Kept so that a test can read the setup and call its callbacks by hand, as the
        // attribution service would.
        setup = std::move(given);
    }
    void SetPaused(bool) override {}
    void Track(AttributionEvent) override {}
    void AddSessionPartnerParameter(const std::string&, const std::string&) override {}

    std::vector<std::string>& steps;
    AttributionSetup setup;
};

// Every line of the log, to look for what must never be in it.
class LogRecorder {
public:
    bool Mentions(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, text); });
    }

private:
    std::vector<std::string> lines;
    // Declared after lines on purpose: members are destroyed in reverse order, so the sink stops
    // receiving before the vector it appends to is gone.
    LogSink sink{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

// Records the steps that the neighbouring services see, for as long as the game runs.
class LoginStepsTest : public AccountTest {
protected:
    // The engine has to end here, while steps still exists. The base destructor would reset it
    // too, but only after this class's members are destroyed, and the recorders would then write
    // into a dead vector.
    ~LoginStepsTest() override { engine.reset(); } // Support hears of the quit.

    std::vector<std::string> steps;
};

} // namespace

TEST_F(AccountTest, ADeviceThatLostItsSettingsGetsBackWhatItLastPushedAtTheNextLogin) {
    // Created before the first login and kept through the restart, so it sees the log of both
    // processes.
    const LogRecorder log;
    progress->InitializeGameData();
    LogIn();
    ASSERT_TRUE(*Account::isLoggedIn);
    progress->UpdateExperienceWithScore(700);
    progress->UpdateCoins(900);
    Progress::AddStageItem("Mediterranean");
    Progress::AddStageItem("Japan");
    progress->SaveStageRecords(StageType::Japan, 1000, 20.5f);
    progress->SetPowerUpLevels({.x2Coins = 2, .Magnet = 3});
    // The store grants what is not a purchase through the backend.
    EXPECT_FALSE(
        Ask(BackendCall::RunFunction{.function = "GrantPurchasedItem", .argument = Json::Array{std::string(tigerSkin)}})
            .scriptError);
    progress->UpdateBackendUserData();
    Settle();
    // The tokens are copied now because StartProcess clears begun.
    std::vector<std::string> sessions;
    for (const BackendRequest& request : begun)
        sessions.push_back(request.sessionToken);

    // The stored settings are lost; the device identifier is not. The reinstall plays a little before it logs in.
    Prefs::DeleteAll();
    StartProcess();
    // The values set before the login differ from the stored ones, so the merge has something to
    // decide: 10 coins against 900, and a Japan record of 800 and 60.0 against 1000 and 20.5.
    progress->InitializeGameData();
    progress->UpdateCoins(10);
    progress->SaveStageRecords(StageType::Japan, 800, 60.0f);
    LogIn();

    EXPECT_EQ(progress->Experience.Value(), 700);
    EXPECT_TRUE(progress->achievements.at(AchievementId::SharkScoreOne).claimed); // It follows the merged experience.
    EXPECT_EQ(progress->Coins.Value(), 900);
    EXPECT_EQ(*Progress::StageInventoryIds, (std::vector<std::string>{"Mediterranean", "Japan"}));
    // The two parts of a record merge separately, each keeping its larger value: 1000 comes from
    // the backend and 60.0 from the reinstall.
    EXPECT_EQ(progress->Records().records.at(0).second, (StageRecord{1000, 60.0f}));
    EXPECT_EQ(Prefs::GetInt("HighScore_Japan_MordaxMode"), 1000);
    EXPECT_EQ(Progress::GetPowerUpLevels(), (PowerUpLevels{.x2Coins = 2, .Magnet = 3}));
    EXPECT_NE(std::ranges::find(*Progress::InventoryIds, tigerSkin), Progress::InventoryIds->end());
    EXPECT_TRUE(Contains(Prefs::GetString("Inventory"), tigerSkin));
    EXPECT_TRUE(Prefs::GetBool("HasFirstBackendLogin"));

    // The merged progress went back, and is what the backend now holds.
    EXPECT_EQ(CallsBegun(), (std::vector<std::string>{"LogIn", "WriteUserData"}));
    // Ask sends a call of its own through the same recorded link, so it has to come after the
    // check of CallsBegun.
    const UserData stored = Ask(BackendCall::ReadUserData{}).data;
    EXPECT_EQ(stored.at("Coins").value, "900");
    EXPECT_EQ(stored.at("StageRecords").value, progress->StageRecordsText.Value());

    for (const BackendRequest& request : begun)
        sessions.push_back(request.sessionToken);
    EXPECT_FALSE(log.Mentions(DeviceIDManager::GetDeviceID()));
    // A request may carry no token, as a login has none to send yet. Searching the log for an
    // empty text would prove nothing, so those are skipped.
    for (const std::string& session : sessions)
        EXPECT_TRUE(session.empty() || !log.Mentions(session));
}

TEST_F(LoginStepsTest, NothingIsPushedBeforeTheAnswerIsMergedWhateverItsListenersAndNeighboursDo) {
    progress->InitializeGameData();
    LogIn();
    progress->UpdateCoins(900);
    progress->UpdateBackendUserData();
    Settle();

    Prefs::DeleteAll();
    StartProcess();
    progress->InitializeGameData();
    // Listeners and neighbours fail here on purpose: the exceptions must end up in the log and not
    // stop the merge or the push that follows it.
    Account::LoggedIn->Add([] { throw std::runtime_error("a listener that fails"); });
    Account::LoggedIn->Add([this] { progress->UpdateBackendUserData(); }); // Too early: the fresh install has 0.
    Engine::Install<SupportService, RecordingSupport>(steps).fails = true;
    LogIn();
    EXPECT_TRUE(Logged("a listener that fails"));
    EXPECT_TRUE(Logged("support is down"));

    EXPECT_EQ(progress->Coins.Value(), 900);
    // A single write, although a listener asked for one as well. Had that early request gone out
    // with the fresh values, the stored 900 coins would have been replaced by 0.
    EXPECT_EQ(CallsBegun(), (std::vector<std::string>{"LogIn", "WriteUserData"}));
    EXPECT_EQ(Ask(BackendCall::ReadUserData{}).data.at("Coins").value, "900");
}

TEST_F(AccountTest, AFailedLoginIsAskedForAgainAtTheNextMenuAndASuccessfulOneNever) {
    // The first login of this process finds the backend down; the next menu load finds it up.
    StartProcess(std::make_unique<RefusingLink>());
    int heard = 0;
    Account::LoggedIn->Add([&] { ++heard; });
    LogIn();
    EXPECT_TRUE(Logged("The backend login failed: Connection refused"));
    EXPECT_FALSE(*Account::isLoggedIn);

    StartProcess();
    // The listener is added again because those of the old process do not carry over. If they did,
    // the one successful login would raise heard to 2.
    Account::LoggedIn->Add([&] { ++heard; });
    LogIn();
    LogIn();
    EXPECT_TRUE(*Account::isLoggedIn);
    EXPECT_FALSE(Account::playerID->empty());
    EXPECT_EQ(heard, 1);
    // Counts the second process only, since begun was cleared at its start. The second LogIn sends
    // nothing, so its wait ends at once.
    EXPECT_EQ(std::ranges::count(CallsBegun(), "LogIn"), 1);
}

TEST_F(AccountTest, TheAccountFollowsAnAnswerWhoseAskerHasEnded) {
    SceneObject& menu = Spawn("Match", [](SceneObject&) {});
    bool askerHeard = false;
    // The callback is tied to the menu object and is dropped with it, while the account's own
    // handling of the answer does not depend on the asker.
    Account::LoginWithDeviceId({&menu, [&] { askerHeard = true; }}, {});
    DestroyNow(menu); // The menu ends before the answer comes.
    Settle();
    EXPECT_FALSE(askerHeard);
    EXPECT_TRUE(*Account::isLoggedIn);
    EXPECT_FALSE(Account::playerID->empty());
}

TEST_F(AccountTest, WithTheBackendDownOrHangingTheGamePlaysOnAndKeepsItsProgress) {
    // Holds functions that make a link and not the links themselves, because StartProcess takes
    // ownership of the one it is given.
    const std::pair<const char*, std::function<std::unique_ptr<BackendLink>()>> backends[] = {
        {"down", [] { return std::make_unique<RefusingLink>(); }},
        {"hanging", [] { return std::make_unique<HangingLink>(); }},
    };
    for (const auto& [name, makeLink] : backends) {
        SCOPED_TRACE(name);
        Prefs::DeleteAll();
        StartProcess(makeLink());
        progress->InitializeGameData();
        progress->UpdateCoins(40);
        Progress::AddStageItem("Japan");
        BackendLogin::LogInUnlessLoggedIn();
        // Runs for a fixed time instead of using LogIn, whose Settle waits for an idle client.
        // With the hanging backend that never comes and its assertion would fail.
        RunFor(5);

        progress->UpdateCoins(2);
        progress->GetConsecutiveDays();
        progress->UpdateBackendUserData();
        Progress::SetStatistic(1, "ClaimedDailyReward");
        RunFor(1);
        EXPECT_FALSE(*Account::isLoggedIn);
        // Neither the push nor the statistic reaches the link without a login; the progress stays
        // in the Prefs, where 40 and 2 coins add up to 42.
        EXPECT_EQ(CallsBegun(), std::vector<std::string>{"LogIn"});
        EXPECT_EQ(Prefs::GetInt("Coins"), 42);
        EXPECT_EQ(Prefs::GetString("StageInventory"), "Japan");
    }
    EXPECT_TRUE(Logged("The backend login failed"));
}

TEST_F(AccountTest, TheLoginFollowsThePlatformTheGameRunsOn) {
    struct Case {
        const char* platform;
        LoginKind kind;
        const char* deviceModel;
    };
    const Case cases[] = {
        {"android", LoginKind::AndroidDevice, "Desktop"},
        {"iphone", LoginKind::IosDevice, "iPhone"},
        {"editor", LoginKind::CustomId, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.platform);
        StartProcess();
        // Set after StartProcess, so that it lands in the settings of the new process, and before
        // LogIn, which chooses the login kind from it.
        Engine::Get<Settings>().Set("platform", test.platform);
        LogIn();
        ASSERT_EQ(begun.size(), 2u); // The login, then the push of what it merged.
        const auto call = FromJson<BackendCall::LogIn>(Json::Parse(begun[0].body));
        EXPECT_EQ(call.kind, test.kind);
        EXPECT_EQ(call.identifier, DeviceIDManager::GetDeviceID());
        EXPECT_EQ(call.deviceModel, test.deviceModel);
        EXPECT_TRUE(call.createsAccount && call.wantsUserData && call.wantsInventory && call.wantsTitleData);
    }
    EXPECT_TRUE(Logged("In Editor"));
}

TEST_F(LoginStepsTest, ASuccessfulLoginRunsItsStepsInOrder) {
    auto& support = Engine::Install<SupportService, RecordingSupport>(steps);
    auto& attribution = Engine::Install<AttributionService, RecordingAttribution>(steps);
    // Makes a callback that records one name. The inner lambda copies the pointer and does not
    // refer to the local variables, so it stays valid for as long as the fixture and the string
    // literal do.
    const auto step = [&](const char* name) { return [this, name] { steps.push_back(name); }; };
    BackendLogin::analytics->commenceInitialRetentionLogs = step("retention begins");
    BackendLogin::analytics->initialRetentionContinue = [&](const UserData& data) {
        steps.push_back(fmt::format("retention goes on with {} keys", data.size()));
    };
    BackendLogin::analytics->eulaAccepted = [&](bool accepted) { steps.push_back(accepted ? "consent" : "refusal"); };
    BackendLogin::analytics->accountCreated = step("created");
    BackendLogin::analytics->freshInstall = step("fresh install");
    BackendLogin::analytics->logAttributionRoundOne = step("round one");
    BackendLogin::analytics->logAttributionRoundTwo = step("round two");
    Account::LoggedIn->Add(step("logged in"));
    progress->InitializeGameData();
    progress->UpdateExperienceWithScore(50);
    GDPRAcceptance::Accepted = true;
    // With 6 matches and nothing confirmed, round one is the milestone that is due, which gives
    // the last step in the list below.
    Prefs::SetInt("TotalMatches", 6);

    LogIn();
    EXPECT_EQ(steps, (std::vector<std::string>{"logged in", "retention begins", "consent", "support", "created",
                                               "fresh install", "attribution", "round one"}));
    EXPECT_EQ(CallsBegun(), (std::vector<std::string>{"LogIn", "WriteUserData"}));
    EXPECT_EQ(support.user.identifier, DeviceIDManager::GetDeviceID());
    EXPECT_EQ(support.user.email, "");
    EXPECT_EQ(attribution.setup.appToken, Engine::Get<Settings>().Get("attributionAppToken"));
    EXPECT_EQ(attribution.setup.environment, AttributionEnvironment::Production);
    // The login reports the acceptance once, as the consent step, and then resets it.
    EXPECT_FALSE(*GDPRAcceptance::Accepted);

    // Attribution confirms round one. The next process has lost its settings, and logs in to an account that has
    // user data.
    attribution.setup.eventSucceeded({.callbackId = "RoundOneComplete"});
    EXPECT_TRUE(Prefs::GetBool("RoundOneComplete"));
    Service::GetAccount()->OnQuit();
    EXPECT_EQ(steps.back(), "support out");
    Prefs::DeleteAll();
    StartProcess();
    // Cleared after the restart and not before, so that nothing the ending process still records
    // gets into the second list.
    steps.clear();
    Engine::Install<SupportService, RecordingSupport>(steps);
    BackendLogin::analytics->initialRetentionContinue = [&](const UserData& data) {
        steps.push_back(fmt::format("retention goes on with {} keys", data.size()));
    };
    progress->InitializeGameData();
    // Added after the progress is loaded, so it hears only later changes. The merge raises the
    // experience from 0 to the 50 pushed by the first process.
    progress->Experience.changed.Add(step("merged"));
    LogIn();
    // The 9 is the number of keys that the first process left in the account's user data, so
    // pushing a new key changes it.
    EXPECT_EQ(steps, (std::vector<std::string>{"retention goes on with 9 keys", "support", "merged"}));
}

TEST_F(AccountTest, AttributionMilestonesAreSentOneAtATimeUntilConfirmed) {
    struct Case {
        std::optional<int> totalMatches;
        bool roundOne, roundTwo;
        AttributionMilestone due;
    };
    // Round one is due from 6 matches and round two from 30. At 30 with neither confirmed, round
    // two goes first, and round one follows once round two is confirmed. No stored count means
    // that nothing is due.
    const Case cases[] = {
        {29, false, false, AttributionMilestone::RoundOne}, {30, false, false, AttributionMilestone::RoundTwo},
        {30, false, true, AttributionMilestone::RoundOne},  {30, true, true, AttributionMilestone::None},
        {6, true, false, AttributionMilestone::None},       {5, false, false, AttributionMilestone::None},
        {{}, false, false, AttributionMilestone::None},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.totalMatches.value_or(-1));
        // Without this, the flags and the match count of one case would carry over into the next.
        Prefs::DeleteAll();
        if (test.totalMatches)
            Prefs::SetInt("TotalMatches", *test.totalMatches);
        if (test.roundOne)
            Prefs::SetBool("RoundOneComplete", true);
        if (test.roundTwo)
            Prefs::SetBool("RoundTwoComplete", true);
        EXPECT_EQ(BackendLogin::DueAttributionMilestone(), test.due);
    }
}

TEST_F(AccountTest, StatisticsAreSetOnTheBackendOnlyWhenLoggedIn) {
    Progress::SetStatistic(1, "AllDailyQuestsCleared");
    // An idle client right after the call shows that no request was begun. The last check shows
    // that it was not kept for after the login either.
    EXPECT_TRUE(client->IsIdle());
    LogIn();
    Progress::SetStatistic(1, "ClaimedDailyReward");
    Settle();
    const auto statistics = Ask(BackendCall::ReadStatistics{}).statistics;
    EXPECT_EQ(statistics.at("ClaimedDailyReward"), 1);
    EXPECT_FALSE(statistics.contains("AllDailyQuestsCleared"));
}
