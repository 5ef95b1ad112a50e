/*
 * Brings boats, a Mordax, swimmers, bonus boats and bullets together in hosted matches and checks
 * who scores, who goes down and what is destroyed. The shared fixture registers the bonus boat and
 * reads score and knock-out from an avatar's state; the parameterised fixtures derive from it. A
 * match test starts the game before it seats avatars, then places objects on each other or calls a
 * contact handler directly, and steps so that the effects settle. Results are read from the
 * avatars, from the match's SharkData and from the driver, which records knock-outs and drops.
 */
#include "match/HostedMatch.h"
#include "match/ShipWreck.h"
#include "match/bonusboat/BonusBoatBehavior.h"
#include "ui/match/hud/ActionButton.h"

#include <regex>

namespace {

class Eating : public HostedMatch {
protected:
    Eating() {
        // The template has to be registered under its id before a test can have the host
        // instantiate it. The trigger sphere gives the boats something to touch, and the tag is
        // held in infoDisplay so that a test can check that it goes together with the boat.
        NetTemplates::Add(NetTemplateIds::BonusBoat, Template("BonusBoat", [](SceneObject& object) {
                              object.Add<NetEntity>().stateType = &TypeFactory<BonusBoatState>::Instance();
                              auto& boat = object.Add<BonusBoatBehavior>();
                              boat.score = 200;
                              object.Add<SphereCollider>(5.0f).isTrigger = true;
                              boat.infoDisplay = object.AddChild("infoDisplay");
                          }));
    }

    int ScoreOf(const PlayerBehavior& avatar) const { return avatar.State().PlayerInfo.PlayerScore; }
    static bool IsOut(const PlayerBehavior& avatar) { return avatar.State().PlayerInfo.IsDisabled; }
};

class PickedUpLog final : public GlobalEventListener {
public:
    // Ids are kept in order of arrival with repeats, so a swimmer announced twice shows up as two
    // entries.
    std::vector<std::string> ids;
    void OnEvent(ServerPickedUpEvent& event) override { ids.push_back(event.InstanceId); }
};

} // namespace

// Each device takes a swimmer away on its own contacts; the host also tells everyone of those that it scores, so that
// no guest keeps one that is gone.
TEST_F(Eating, TheHostTellsEveryDeviceOfEachSwimmerThatItScores) {
    ASSERT_NO_FATAL_FAILURE(StartGame(1));
    PlayerBehavior& eater = Seat(0);
    // The listener is bound to the guest's session while it is being added, so the log shows what
    // reached the guest, not what the host raised for itself.
    auto& heard =
        SceneObject::Create("GuestEars").AddWith<PickedUpLog>([&](PickedUpLog& made) { made.session = &Guest(); });
    SceneObject& swimmer = Swimmer(eater.Object().Position(), 10);
    swimmer.Get<PickUpID>().SetId("Swimmer_7");
    ASSERT_TRUE(RunUntil([&] { return !heard.ids.empty(); }));
    // Further steps give a repeated event time to arrive; a second entry would then fail the
    // comparison.
    Step(3);
    EXPECT_EQ(heard.ids, std::vector<std::string>{"Swimmer_7"});
}

TEST_F(Eating, ABoatEatsASwimmerOnceHoweverManyCollidersTouch) {
    StartGame();
    PlayerBehavior& first = Seat(0, 1);
    PlayerBehavior& second = Seat(1, 1);
    MoveOnto(second, first);
    // The handle turns false once the swimmer is destroyed, where a plain pointer would be left
    // dangling after the steps.
    Handle<SceneObject> swimmer = &Swimmer(first.Object().Position(), 10);
    Step(3);

    // Both hulls touch both of its colliders in the same step; one of the boats has it.
    EXPECT_FALSE(swimmer);
    // Either boat may win the contact, so the sum is checked: 10 means that one of them was paid,
    // 20 would mean both.
    EXPECT_EQ(ScoreOf(first) + ScoreOf(second), 10);
    EXPECT_EQ(first.swimmersCollectedByBoat + second.swimmersCollectedByBoat, 1);
    PlayerBehavior& eater = ScoreOf(first) ? first : second;
    EXPECT_EQ(eater.ScoreRow()->PlayerScore, 10);
    EXPECT_EQ(game->SharkData.SharkScore, 0);
    EXPECT_TRUE(driver->knockOuts.empty()); // Boats of one level pass through each other.
}

TEST_F(Eating, ASwimmerFillsTheActionBarOfTheDeviceThatSteersTheEater) {
    MatchHud& hud = ShowHud();
    StartGame();
    PlayerBehavior& boat = Seat(0, 0, {.controlled = true});
    PlayerBehavior& bot = Seat(1);
    // Each boat gets a swimmer of its own, and the two scores of 10 show that neither took the
    // other's. Only the first boat is controlled, and its bar reads 5 after a swimmer worth 10, so
    // the bar does not simply mirror the score.
    Swimmer(boat.Object().Position(), 10);
    Swimmer(bot.Object().Position(), 10);
    Step(3);
    EXPECT_EQ(ScoreOf(boat), 10);
    EXPECT_EQ(ScoreOf(bot), 10);
    EXPECT_EQ(hud.action->actionPoints, 5); // The bot's points reach no bar.
}

TEST_F(Eating, AGuestsCopiesEatTheirOwnSwimmersWhileOnlyTheHostScores) {
    ASSERT_NO_FATAL_FAILURE(StartGame(1));
    PlayerBehavior& mordax = MakeMordax(0);
    PlayerBehavior& boat = Seat(1);
    // The guest gets control of the boat but not of the Mordax, so the loop below covers one copy
    // that the guest steers and one that it does not.
    boat.Entity().AssignControl(*Host().Clients().front());
    // The loop dereferences both copies, so they must exist on the guest first. Control and the
    // role are waited for as well, because they can arrive later than the copies themselves.
    ASSERT_TRUE(RunUntil([&] {
        NetEntity* copy = CopyOn(Guest(), boat.Entity());
        return copy && copy->HasControl() && CopyOn(Guest(), mordax.Entity()) &&
               Avatar(*CopyOn(Guest(), mordax.Entity())).State().PlayerInfo.IsShark;
    }));
    Step(3);

    // The guest's own swimmers, out of everybody else's reach.
    for (PlayerBehavior* copy :
         {&Avatar(*CopyOn(Guest(), mordax.Entity())), &Avatar(*CopyOn(Guest(), boat.Entity()))}) {
        Handle<SceneObject> swimmer = &Swimmer({0, 3000, 0}, 10);
        // The handler is called directly, since at a height of 3000 no contact would bring the
        // swimmer to the copy.
        copy->PickedUp(swimmer->Get<Collider>());
        Step(1);
        EXPECT_FALSE(swimmer);
        EXPECT_EQ(copy->swimmersCollectedByBoat + copy->swimmersCollectedByShark, 0); // The host counts them.
    }
    Step(3);
    EXPECT_EQ(game->SharkData.SharkScore, 0);
    EXPECT_EQ(ScoreOf(mordax), 0);
    EXPECT_EQ(ScoreOf(boat), 0);
    EXPECT_TRUE(Errors(Guest()).empty()); // Nor does the guest try to raise a bite that is not its own.
}

// One case of a Mordax that eats a swimmer: the tuning of the cut, whether the avatar is
// controlled, and the score it should end with.
struct BotCut {
    const char* name;
    int botScoreNerf, winBuffAmount;
    bool controlled;
    int gained; // of a swimmer worth 10
};

class BotScores : public Eating, public testing::WithParamInterface<BotCut> {};

TEST_P(BotScores, ABotsGainIsCutWhileTheHostHasFewWinsButMordaxGrowsInFull) {
    config.botScoreNerf = GetParam().botScoreNerf;
    // The amount is measured against the host's wins, which are 0 here: an amount of 1 is not
    // reached and leaves the cut on, while 0 is reached at once and lifts it.
    config.winBuffAmount = GetParam().winBuffAmount; // The host has no wins yet.
    StartGame();
    PlayerBehavior& mordax = MakeMordax(0);
    if (GetParam().controlled)
        mordax.Entity().TakeControl();
    Handle<SceneObject> swimmer = &Swimmer(mordax.sharkMouth->Object().Position(), 10);
    Step(3);

    EXPECT_FALSE(swimmer);
    EXPECT_EQ(ScoreOf(mordax), GetParam().gained);
    // The match's own Mordax score takes the full 10 in each case, whatever was cut from the
    // avatar's score, so growth does not depend on the cut.
    EXPECT_EQ(game->SharkData.SharkScore, 10);
    EXPECT_EQ(mordax.swimmersCollectedByShark, 1);
}

// FewWins divides 10 by 3 and drops the remainder, which gives 3. EnoughWins has the same divisor
// but no cut, so 10 stays. NoDivisor has to give 0 without dividing by zero. Player has the tuning
// of FewWins, yet keeps all 10 because the avatar is controlled.
INSTANTIATE_TEST_SUITE_P(Cases, BotScores,
                         testing::Values(BotCut{"FewWins", 3, 1, false, 3}, BotCut{"EnoughWins", 3, 0, false, 10},
                                         BotCut{"NoDivisor", 0, 1, false, 0}, BotCut{"Player", 3, 1, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Eating, ABiggerBoatSinksASmallerOneAndGainsNothing) {
    StartGame();
    PlayerBehavior& small = Seat(0, 2);
    PlayerBehavior& equal = Seat(1, 2);
    PlayerBehavior& big = Seat(2, 3);
    // Both boats are level 2, so touching must sink neither. The equal boat is then taken 1000
    // away, so that the knock-out further down can be put down to the level 3 boat alone.
    MoveOnto(equal, small);
    Step(3);
    EXPECT_TRUE(driver->knockOuts.empty());
    equal.Object().SetPosition({0, 0, 1000});

    MoveOnto(big, small);
    ASSERT_TRUE(RunUntil([&] { return !driver->knockOuts.empty(); }));
    Step(2);
    ASSERT_EQ(driver->knockOuts.size(), 1u);
    EXPECT_EQ(driver->knockOuts[0].entity, small.Entity().NetId());
    EXPECT_FALSE(driver->knockOuts[0].eaten);
    EXPECT_TRUE(IsOut(small));
    // The small boat was sunk and not eaten, so it leaves exactly one drop.
    EXPECT_EQ(driver->drops, std::vector{small.Entity().NetId()});
    EXPECT_EQ(ScoreOf(big), 0);
    EXPECT_EQ(ScoreOf(small), 0);
}

TEST(LandingPoints, AreThreePointsOnTheWaterWithinTwentyOfTheWreck) {
    const std::string text = PlayerBehavior::LandingPoints({10, 0, -4});
    // This pattern picks x and z out of a single point. The next one requires the whole text to be
    // three such points and nothing else, each with one decimal, a height of 0.0 and a closing
    // comma.
    const std::regex point(R"(\((-?\d+\.\d), 0\.0, (-?\d+\.\d)\),)");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"((\(-?\d+\.\d, 0\.0, -?\d+\.\d\),){3})"))) << text;
    int points = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), point); match != std::sregex_iterator();
         ++match, ++points) {
        const float x = std::stof((*match)[1]);
        const float z = std::stof((*match)[2]);
        // The wreck lies at x 10 and z -4, so 20 either way allows x from -10 to 30 and z from -24
        // to 16. Each axis is bounded on its own, so a corner about 28 away would still pass.
        EXPECT_GE(x, -10);
        EXPECT_LE(x, 30);
        EXPECT_GE(z, -24);
        EXPECT_LE(z, 16);
    }
    EXPECT_EQ(points, 3);
}

TEST_F(Eating, MordaxEatsABoatWhoseWreckGoesDownWhereItWas) {
    StartGame();
    PlayerBehavior& mordax = MakeMordax(0);
    PlayerBehavior& boat = Seat(1, 3);
    // The wreck gets a separate child for each stage, so that the test can tell from the active
    // child which stage was chosen.
    boat.shipWreck = Template("Wreck", [](SceneObject& wreck) {
        auto& models = wreck.Add<ShipWreck>();
        models.baseBoat = wreck.AddChild("base");
        models.secondBoat = wreck.AddChild("second");
        models.thirdBoat = wreck.AddChild("third");
    });
    // The spot is copied before any step runs, so the wreck is compared with the place of the
    // meeting even if the avatars have moved since.
    const Vec3 spot = mordax.sharkMouth->Object().Position();
    boat.Object().SetPosition(spot);
    ASSERT_TRUE(RunUntil([&] { return !driver->knockOuts.empty(); }));
    Step(2);

    ASSERT_EQ(driver->knockOuts.size(), 1u);
    EXPECT_TRUE(driver->knockOuts[0].eaten);
    EXPECT_TRUE(driver->drops.empty()); // Eaten boats drop nothing.
    // A level 3 boat pays three times the base score, and the same sum must appear on the avatar,
    // in its score row and in the match's Mordax score.
    EXPECT_EQ(ScoreOf(mordax), 3 * baseBoatScore);
    EXPECT_EQ(mordax.ScoreRow()->PlayerScore, 3 * baseBoatScore);
    EXPECT_EQ(game->SharkData.SharkScore, 3 * baseBoatScore);
    EXPECT_FALSE(boat.ships->IsActiveSelf());
    const auto wrecks = Scenes::FindAll<ShipWreck>();
    ASSERT_EQ(wrecks.size(), 1u);
    EXPECT_EQ(wrecks[0]->Object().Position(), spot);
    EXPECT_TRUE(wrecks[0]->secondBoat->IsActiveSelf()); // Level 3 is past the first evolution.
}

TEST_F(Eating, MordaxEatsALevelZeroBoatForTheBaseScore) {
    StartGame();
    PlayerBehavior& mordax = MakeMordax(0);
    PlayerBehavior& boat = Seat(1, 0);
    boat.Object().SetPosition(mordax.sharkMouth->Object().Position());
    ASSERT_TRUE(RunUntil([&] { return !driver->knockOuts.empty(); }));
    // Multiplying the base by the level alone would pay 0 here, so level 0 has to count as one.
    EXPECT_EQ(ScoreOf(mordax), baseBoatScore);
}

struct Rivals {
    const char* name;
    bool withMordax; // Otherwise two bigger boats.
};

class OneKnockOut : public Eating, public testing::WithParamInterface<Rivals> {};

TEST_P(OneKnockOut, ABoatGoesDownOnceHoweverManyRivalsReachItInOneStep) {
    StartGame();
    PlayerBehavior* mordax = GetParam().withMordax ? &MakeMordax(0) : nullptr;
    PlayerBehavior& victim = Seat(1, 1);
    PlayerBehavior& rammer = Seat(2, 2);
    PlayerBehavior& other = mordax ? *mordax : Seat(3, 2);
    // A Mordax stays where it is and the boats are brought to its mouth; without one, the boats
    // meet at a spot of their own far from the middle.
    const Vec3 spot = mordax ? mordax->sharkMouth->Object().Position() : Vec3{0, 0, 5000};
    victim.Object().SetPosition(spot);
    rammer.Object().SetPosition(spot);
    if (!mordax)
        other.Object().SetPosition(spot);
    ASSERT_TRUE(RunUntil([&] { return driver->KnockOutsOf(victim.Entity()) > 0; }));
    // The wait ends at the first knock-out of the victim; these steps leave time for a second one,
    // which the count below would show.
    Step(3);

    // Mordax may swallow the rammer as well; the victim goes down once, eaten or sunk, and pays at most once.
    ASSERT_EQ(driver->KnockOutsOf(victim.Entity()), 1);
    // The search cannot run off the end, because the check above has just proved that the victim
    // has an entry.
    const auto victims =
        std::ranges::find(driver->knockOuts, victim.Entity().NetId(), &RecordingDriver::KnockOut::entity);
    const bool eaten = victims->eaten;
    EXPECT_EQ(std::ranges::count(driver->drops, victim.Entity().NetId()), eaten ? 0 : 1);
    EXPECT_EQ(ScoreOf(rammer), 0);
    // If Mordax swallows both boats it has 1 + 2 = 3 times the base. If the rammer sinks the
    // victim and is then eaten, it has 2 times the base, and if the rammer escapes, 1 or 0.
    if (mordax) // A level-1 boat is worth the base once, and the level-2 rammer twice that.
        EXPECT_EQ(ScoreOf(*mordax),
                  (eaten ? baseBoatScore : 0) + driver->KnockOutsOf(rammer.Entity()) * 2 * baseBoatScore);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneKnockOut,
                         testing::Values(Rivals{"TwoBiggerBoats", false}, Rivals{"MordaxAndABiggerBoat", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Eating, TheBonusBoatPaysOnceThoughTwoBoatsCatchItTogether) {
    StartGame();
    PlayerBehavior& first = Seat(0, 1);
    PlayerBehavior& second = Seat(1, 1);
    MoveOnto(second, first);
    NetEntity& bonus = Host().Instantiate(NetTemplateIds::BonusBoat, nullptr, first.Object().Position());
    // Both handles are taken while the bonus boat still exists, since its component can no longer
    // be read once it is gone.
    Handle<SceneObject> boat = &bonus.Object();
    Handle<SceneObject> tag = bonus.Object().Get<BonusBoatBehavior>().infoDisplay;
    ASSERT_TRUE(RunUntil([&] { return !boat; }));

    EXPECT_EQ(ScoreOf(first) + ScoreOf(second), 200);
    // The sum alone would also accept 100 for each boat; this rules out a shared reward.
    EXPECT_TRUE(ScoreOf(first) == 0 || ScoreOf(second) == 0);
    EXPECT_FALSE(tag);
}

namespace {

// One bullet that meets the match's Mordax: the state before the hit, who fired, and what has to
// be left afterwards.
struct Hit {
    const char* name;
    int health, damage;
    enum Shooter { Boat, KnockedOutBoat, Mordax } shooter;
    bool mordaxOut;    // The Mordax was knocked out already.
    int healthAfter;   // of the match's Mordax
    int shooterGain;   // of a boat shooter
    bool bulletSpent;  // destroyed where it hit
    bool becomesShark; // the shooter takes the role
};

class Hits : public Eating, public testing::WithParamInterface<Hit> {};

} // namespace

TEST_P(Hits, TakeHealthAndScoreOnlyOnTheLivingMordax) {
    const Hit& hit = GetParam();
    StartGame();
    PlayerBehavior& mordax = MakeMordax(0);
    PlayerBehavior& boat = Seat(1, 2);
    // The knock-outs are written straight into the state, so the driver is not involved and no
    // respawn has to be waited for.
    boat.State().PlayerInfo.IsDisabled = hit.shooter == Hit::KnockedOutBoat;
    mordax.State().PlayerInfo.IsDisabled = hit.mordaxOut;
    game->SharkData.CurrentHealth = hit.health;
    PlayerBehavior& shooter = hit.shooter == Hit::Mordax ? mordax : boat;
    Handle<SceneObject> bullet = &Bullet(shooter, hit.damage).Object();

    // The handler is called directly so that health, scores and role can be read before a step
    // runs. The steps further down let the destruction of the bullet take effect.
    mordax.OnSharkBodyEnter(bullet->Get<Collider>());
    EXPECT_EQ(game->SharkData.CurrentHealth, hit.healthAfter); // Until a new Mordax comes in at full health.
    EXPECT_EQ(ScoreOf(boat), hit.shooterGain);
    EXPECT_EQ(ScoreOf(mordax), 0);
    EXPECT_EQ(boat.State().PlayerInfo.IsShark.Get(), hit.becomesShark);
    Step(3);
    EXPECT_EQ(!bullet, hit.bulletSpent);
}

// Hit takes 7 from 20 and pays the damage, leaving 13 and a gain of 7. KillShot takes 7 from 5
// without stopping at zero, so -2 remains, and the shooter gets the kill reward in place of the
// damage. A bullet from a knocked-out boat is used up without effect, while the Mordax's own
// bullet, and one that meets a sunk Mordax, change nothing and stay in play.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hits,
    testing::Values(Hit{"Hit", 20, 7, Hit::Boat, false, 13, 7, true, false},
                    Hit{"KillShot", 5, 7, Hit::Boat, false, -2, HostedMatch::baseSharkScore, false, true},
                    Hit{"FromAKnockedOutShooter", 20, 7, Hit::KnockedOutBoat, false, 20, 0, true, false},
                    Hit{"FromItsOwnGun", 20, 7, Hit::Mordax, false, 20, 0, false, false},
                    Hit{"OnASunkMordax", 5, 7, Hit::Boat, true, 5, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Eating, AKillShotIsWorthTheMordaxLevel) {
    StartGame();
    PlayerBehavior& mordax = MakeMordax(0);
    PlayerBehavior& boat = Seat(1);
    game->SharkData.SharkLevel = 2;
    // A new level can rescale the health, so it is handled before the health is set to 3; a bullet
    // of 7 is then sure to kill. At level 2 the reward is twice the base.
    Step(2);
    game->SharkData.CurrentHealth = 3;
    mordax.OnSharkBodyEnter(Bullet(boat, 7));
    EXPECT_EQ(ScoreOf(boat), 2 * baseSharkScore);
    EXPECT_TRUE(boat.State().PlayerInfo.IsShark.Get());
}
