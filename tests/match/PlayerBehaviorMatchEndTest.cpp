/*
 * Checks what the end of a match does to the avatars, to the stored match count and to the
 * attribution milestones, and how experience reaches the player's progress. The fixture runs a
 * session without guests, seats the own player under control and bots without it, and sends events
 * to single avatars. Stored values are set before the event goes out and read after a few steps,
 * once it has been handled. The milestone cases take the same path as a plain match end, starting
 * from different stored counts.
 */
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "match/AvatarRoom.h"
#include "match/GameDataEventListener.h"
#include "meta/progress/Progress.h"
#include "meta/services/Analytics.h"
#include "platform/services/LocalAttribution.h"

#include <limits>
#include <string>

namespace {

class MatchEnd : public AvatarRoom {
protected:
    MatchEnd() {
        NetTemplates::Add(NetTemplateIds::GameData, Template("GameData", [](SceneObject& data) {
                              data.Add<NetEntity>().stateType = &TypeFactory<GameState>::Instance();
                              data.Add<QuietMatchData>();
                          }));
    }

    // Has to run before avatars are seated, because it opens the session they are created in and
    // publishes the game data.
    void StartGame() {
        StartAlone();
        NetEntity& data = Host().Instantiate(NetTemplateIds::GameData);
        GameLogic::gameData = data.Object().Get<GameDataEventListener>();
    }

    PlayerBehavior& Seat(const std::string& name, bool bot) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
        PlayerBehavior& avatar = Avatar(entity);
        avatar.State().PlayerInfo.PlayerName = name;
        avatar.State().CanMove = true;
        avatar.isBot = bot;
        // Taking control, together with isBot being false, is what sets the own player apart from
        // the bots in these tests.
        if (!bot)
            entity.TakeControl();
        return avatar;
    }

    // The event is raised on one avatar's entity, so a match with several avatars needs one call
    // for each of them.
    void EndMatch(PlayerBehavior& avatar, const std::string& winner) {
        auto& ended = Host().CreateEvent<GameEndEvent>(&avatar.Entity());
        ended.WinnerName = winner;
        ended.Send();
    }
};

} // namespace

TEST_F(MatchEnd, EveryAvatarFreezesAndTheOwnPlayerCountsOneMatch) {
    StartGame();
    Prefs::SetInt("TotalMatches", 2);
    PlayerBehavior& own = Seat("Player_1", false);
    PlayerBehavior& bot = Seat("Player_2", true);
    PlayerBehavior& mordaxBot = Seat("Player_3", true);
    mordaxBot.State().PlayerInfo.IsShark = true;
    Step(2);

    // Three avatars hear of the end but the stored count goes from 2 to 3 and not to 5, so the
    // bots' events must not count.
    for (PlayerBehavior* avatar : {&own, &bot, &mordaxBot})
        EndMatch(*avatar, "Player_1");
    Step(2);

    EXPECT_EQ(Prefs::GetInt("TotalMatches"), 3);
    for (PlayerBehavior* avatar : {&own, &bot, &mordaxBot})
        EXPECT_FALSE(avatar->State().CanMove);
    // The own boat closes its last level; a boat reports no Mordax levels, the Mordax closes its current one.
    EXPECT_EQ(own.timePerLevelBoat.size(), 1u);
    EXPECT_TRUE(own.timePerLevelMordax.empty());
    EXPECT_EQ(own.timeFirstMordax.count(), 0);
    EXPECT_TRUE(bot.timePerLevelBoat.empty());
    EXPECT_EQ(mordaxBot.timePerLevelMordax.size(), 1u);
}

class Experience : public MatchEnd, public testing::WithParamInterface<bool> {};

TEST_P(Experience, ReachesProgressOnlyFromTheOwnAvatarAndDoublesWithoutAds) {
    SceneObject& services = SceneObject::Create("Services");
    Progress& progress = services.Add<Progress>();
    Service::SetProgress(progress);
    progress.InitializeGameData();
    // The inventory is static and outlives a test, so it is emptied before the case decides
    // whether ad removal is owned.
    Progress::InventoryIds->clear();
    if (GetParam())
        Progress::InventoryIds->push_back("03454_adremoval_micro_tier03");
    StartGame();
    PlayerBehavior& own = Seat("Player_1", false);
    PlayerBehavior& bot = Seat("Player_2", true);
    Step(2);
    // Read after the set-up, so that the check is about the gain and not about what progress
    // starts with.
    const int before = progress.Experience.Value();

    for (PlayerBehavior* avatar : {&own, &bot}) {
        auto& experience = Host().CreateEvent<GiveExperienceEvent>(&avatar->Entity());
        experience.Experience = 150;
        experience.Send();
    }
    Step(2);

    // Both avatars are given 150 but the own one alone counts. If the bot counted too, the gain
    // would be 300 without ad removal and 600 with it.
    EXPECT_EQ(progress.Experience.Value() - before, GetParam() ? 300 : 150);
}

INSTANTIATE_TEST_SUITE_P(AdRemovalOwned, Experience, testing::Bool());

TEST_F(MatchEnd, AMatchCountAtTheLargestNumberStaysThere) {
    StartGame();
    // One more than this does not fit into an int, and signed overflow is undefined in C++, so the
    // count has to stop here instead of wrapping to a negative number.
    Prefs::SetInt("TotalMatches", std::numeric_limits<int>::max());
    PlayerBehavior& own = Seat("Player_1", false);
    Step(2);
    EndMatch(own, "Player_1");
    Step(2);
    EXPECT_EQ(Prefs::GetInt("TotalMatches"), std::numeric_limits<int>::max());
}

// The count before the match leaves out the one that the test plays, so 5 stands for the end of
// the sixth match. The flags tell which milestones are confirmed already.
struct MilestoneCase {
    int finishedBefore;
    bool firstConfirmed, secondConfirmed;
    std::vector<std::string> sent;
};

class Milestones : public MatchEnd, public testing::WithParamInterface<MilestoneCase> {};

// A finished match sends at most one attribution milestone that is still unconfirmed: the first from the sixth match,
// the second from the thirtieth once the first is confirmed.
TEST_P(Milestones, AFinishedMatchSendsTheDueAttributionMilestoneAtMostOnce) {
    const MilestoneCase& given = GetParam();
    // The local service keeps the events it is given, so the test can read back which milestones
    // were sent and in what order.
    auto& attribution = Engine::Install<AttributionService, LocalAttribution>();
    attribution.Start({});
    *Analytics::CanLog = true;
    Prefs::SetInt("TotalMatches", given.finishedBefore);
    // A flag is stored only when it is set, so an unconfirmed milestone is a missing entry and not
    // a stored 0.
    if (given.firstConfirmed)
        Prefs::SetInt("RoundOneComplete", 1);
    if (given.secondConfirmed)
        Prefs::SetInt("RoundTwoComplete", 1);
    StartGame();
    PlayerBehavior& own = Seat("Player_1", false);
    Step(2);
    EndMatch(own, "Player_1");
    Step(2);

    std::vector<std::string> sent;
    for (const AttributionEvent& event : attribution.Recorded())
        sent.push_back(event.callbackId);
    EXPECT_EQ(sent, given.sent);
}

// With 4 before, the fifth match is too early, and with 5 the sixth sends the first milestone.
// With 12 and the first confirmed, the thirteenth is too early for the second, which 29 reaches.
// With 40 and nothing confirmed, both counts are passed but the first alone goes out; with both
// confirmed nothing is left to send.
INSTANTIATE_TEST_SUITE_P(
    ByMatchesPlayed, Milestones,
    testing::Values(MilestoneCase{4, false, false, {}}, MilestoneCase{5, false, false, {"RoundOneComplete"}},
                    MilestoneCase{12, true, false, {}}, MilestoneCase{29, true, false, {"RoundTwoComplete"}},
                    MilestoneCase{40, false, false, {"RoundOneComplete"}}, MilestoneCase{40, true, true, {}}));
