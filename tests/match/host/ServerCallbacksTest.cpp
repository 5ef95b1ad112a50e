#include "match/host/ServerCallbacks.h"

#include "core/settings/Prefs.h"
#include "match/AvatarRoom.h"
#include "match/PlayerObject.h"
#include "match/host/HostScene.h"
#include "meta/account/Account.h"

#include <set>

namespace {

// The global events that the pickups and knock-outs send, as a peer hears them.
class HeardPickups : public GlobalEventListener {
public:
    std::vector<std::string> ids; // Each wreck's id text, and each swimmer's id, in order.
    int knockOuts = 0;
    std::vector<bool> finalSeconds;
    int ends = 0;

    void OnEvent(SpawnPickupOnCollision& event) override { ids.push_back(event.InstanceId); }
    void OnEvent(CreatePickUpEvent& event) override { ids.push_back(event.InstanceId); }
    void OnEvent(ServerDisablePlayer& event) override {
        ++knockOuts;
        finalSeconds.push_back(event.FinalSeconds);
    }
    void OnEvent(GameEndEvent&) override { ++ends; }
};

// A host with its match driver set up as the launcher does it, alone or with guests that join without a loadout.
class HostRoom : public MatchRoom {
protected:
    HostRoom() { Prepare(); }

    void Prepare() {
        HostScene::AddNetTemplates<QuietMatchData>();
        Account::isLoggedIn = true; // The launcher's login is no business of these tests.
    }
    // A fresh game for the next case of a table.
    void Fresh() {
        peers.clear();
        Restart();
        Prepare();
    }

    void Launch(GameMode mode, int guests = 0, int firstFive = 0) {
        if (guests == 0) {
            AddPeer().session->StartSinglePlayer();
            Step(2);
        } else {
            Open(guests);
        }
        SetUpMatch(mode, firstFive);
    }

    // One more guest, who sends its loadout.
    void Join(const PlayerLoadoutToken& loadout) {
        const size_t guests = Host().Clients().size();
        Session& guest = *AddPeer().session;
        guest.StartClient();
        ASSERT_TRUE(RunUntil([&] { return !guest.Sessions().empty(); }, 30));
        guest.Connect(guest.Sessions().front(), &loadout);
        ASSERT_TRUE(RunUntil([&] { return Host().Clients().size() > guests && guest.Server(); }, 30));
    }

    void SetUpMatch(GameMode mode, int firstFive = 0) {
        heard =
            &SceneObject::Create("Heard").AddWith<HeardPickups>([&](HeardPickups& made) { made.session = &Host(); });
        SceneObject& root = SceneObject::Create("MatchScene");
        SceneReferences& refs = HostScene::AddSceneObjects(root);
        match = &root.AddWith<Match>([&](Match& made) {
            made.gameConfig = tuning;
            made.sceneReferences = refs;
            made.firstFive = firstFive;
            HostScene::GiveSkins(made);
        });
        driver = &root.AddWith<ServerCallbacks>([&](ServerCallbacks& made) { made.session = &Host(); });
        driver->Init(tuning, *match);
        driver->InitializeMatch(mode);
        Step(2); // The avatars start.
    }

    std::vector<PlayerBehavior*> Avatars() const {
        std::vector<PlayerBehavior*> avatars;
        for (NetEntity* entity : driver->Net().Entities())
            if (PlayerBehavior* avatar = GameLogic::FindPlayer(entity))
                avatars.push_back(avatar);
        return avatars;
    }
    template <class T>
    int Count() const {
        int count = 0;
        for (NetEntity* entity : driver->Net().Entities())
            count += entity->Object().Find<T>() != nullptr;
        return count;
    }
    static GameState& State() { return *GameLogic::MatchState(); }
    // What StartMatch does to the clock.
    static void SetClock(float seconds) {
        State().GameTime = seconds;
        GameLogic::gameData->originalTime = static_cast<int>(seconds);
    }

    std::shared_ptr<GameConfig> tuning = HostScene::Tuning();
    HeardPickups* heard = nullptr;
    Match* match = nullptr;
    ServerCallbacks* driver = nullptr;
};

TEST_F(HostRoom, AloneTheHostSitsFirstAndSevenBotsFillTheSeats) {
    Launch(GameMode::Classic);
    const std::vector<PlayerBehavior*> avatars = Avatars();
    ASSERT_EQ(avatars.size(), 8u);
    EXPECT_EQ(driver->playerCount, 8);
    const std::vector<Color> colours = HostScene::SeatColours();
    std::set<std::string> nicknames;
    for (int seat = 0; seat < 8; ++seat) {
        PlayerBehavior& avatar = *avatars[seat];
        const PlayerInfo& info = avatar.State().PlayerInfo;
        const PlayerInfo& slot = State().PlayerScores[seat];
        const std::string name = "Player_" + std::to_string(seat + 1);
        EXPECT_EQ(info.PlayerName.Get(), name);
        EXPECT_EQ(slot.PlayerName.Get(), name);
        EXPECT_EQ(info.PlayerColor.Get(), colours[seat]);
        EXPECT_EQ(slot.PlayerColor.Get(), colours[seat]);
        EXPECT_EQ(slot.PlayerScore, 0);
        EXPECT_FALSE(avatar.State().CanMove);
        EXPECT_EQ(GameLogic::gameData->Ids.at(avatar.Entity().NetId()), seat + 1);
        EXPECT_NEAR(avatar.Object().Position().Length(), HostScene::hotPotatoRadius, 1e-3f);
        EXPECT_EQ(avatar.startPos, avatar.Object().Position());
        EXPECT_EQ(avatar.isBot, seat > 0);
        EXPECT_EQ(avatar.Entity().HasControl(), seat == 0);
        EXPECT_TRUE(avatar.shark && avatar.ships); // Dressed in its skins.
        if (seat > 0) {
            EXPECT_TRUE(avatar.Object().name.ends_with("_Bot"));
            EXPECT_EQ(slot.PlayerNickname.Get(), info.PlayerNickname.Get());
            EXPECT_EQ(avatar.radar->botPickupRatio, 3);
            nicknames.insert(info.PlayerNickname);
        }
    }
    EXPECT_NEAR(avatars[2]->Object().Position().x, HostScene::hotPotatoRadius, 1e-3f);
    EXPECT_EQ(nicknames.size(), 7u);
    for (const std::string& nickname : nicknames)
        EXPECT_NE(std::ranges::find(tuning->gameData.Match.botNameList, nickname),
                  tuning->gameData.Match.botNameList.end());
    ASSERT_EQ(PlayerObjectRegistry::AllPlayers().size(), 1u); // Bots have records of their own.
    EXPECT_EQ(PlayerObjectRegistry::ServerPlayer()->character.Get(), &avatars[0]->Entity());
    EXPECT_EQ(driver->container.Get(), GameLogic::sceneRefs->TemplateContainer());
    EXPECT_EQ(GameLogic::gameData->myPlayer.Get(), &avatars[0]->Entity()); // The host's control of its own.
}

// Guests sit after the host in the order in which they connected, in the skins of their loadout; one that sent none
// plays without a name in the default skins.
TEST_F(HostRoom, AFullRoomSeatsNoBot) {
    Launch(GameMode::PrivateClassic, 7);
    for (PlayerBehavior* avatar : Avatars())
        EXPECT_FALSE(avatar->isBot);
    EXPECT_EQ(Avatars().size(), 8u);
    EXPECT_TRUE(driver->usedNames.empty());
}

TEST_F(HostRoom, GuestsSitAfterTheHostAndBeforeTheBots) {
    Open(1);
    PlayerLoadoutToken loadout;
    loadout.pName = "skipper";
    loadout.sharkSkin = "Hammerhead";
    loadout.boatSkin = "MotorBoat";
    Join(loadout);
    SetUpMatch(GameMode::PrivateClassic);
    const std::vector<PlayerBehavior*> avatars = Avatars();
    ASSERT_EQ(avatars.size(), 8u);
    const std::vector<Connection*> guests = Host().Clients();
    EXPECT_EQ(avatars[1]->Entity().Controller(), guests[0]);
    EXPECT_EQ(avatars[2]->Entity().Controller(), guests[1]);
    EXPECT_FALSE(avatars[1]->isBot);
    EXPECT_FALSE(avatars[2]->isBot);
    EXPECT_EQ(avatars[1]->State().PlayerInfo.PlayerNickname.Get(), "");
    EXPECT_EQ(avatars[1]->shark->name, "models/sharks/Mordax");
    EXPECT_EQ(avatars[1]->ships->name, "models/boats/RedFishingBoat");
    EXPECT_EQ(avatars[2]->State().PlayerInfo.PlayerNickname.Get(), "skipper");
    EXPECT_EQ(avatars[2]->shark->name, "models/sharks/Hammerhead");
    EXPECT_EQ(avatars[2]->ships->name, "models/boats/MotorBoat");
    for (int seat = 3; seat < 8; ++seat)
        EXPECT_TRUE(avatars[seat]->isBot);
    EXPECT_EQ(PlayerObjectRegistry::AllPlayers().size(), 3u);
    EXPECT_EQ(PlayerObjectRegistry::GetPlayer(guests[1])->character.Get(), &avatars[2]->Entity());
    // Every guest sees the seats as the host made them.
    ASSERT_TRUE(RunUntil([&] { return Guest(1).Entities().size() == Host().Entities().size(); }));
    EXPECT_EQ(CopyOn(Guest(1), avatars[2]->Entity()).HasControl(), true);
}

// Only the shark-only modes make one avatar Mordax for the whole match: the player in SharkOnly, a bot in BoatOnly,
// and never the last of the seven bots.
TEST_F(HostRoom, TheSharkOnlyRoleGoesToThePlayerOrToABot) {
    for (const GameMode mode : {GameMode::Classic, GameMode::SharkOnly, GameMode::BoatOnly}) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            Fresh();
            SeedGameRandom(seed);
            Launch(mode);
            std::vector<int> marked;
            const std::vector<PlayerBehavior*> avatars = Avatars();
            for (int seat = 0; seat < 8; ++seat)
                if (avatars[seat]->sharkOnly)
                    marked.push_back(seat);
            if (mode == GameMode::Classic) {
                EXPECT_TRUE(marked.empty());
            } else if (mode == GameMode::SharkOnly) {
                EXPECT_EQ(marked, std::vector<int>{0});
            } else {
                ASSERT_EQ(marked.size(), 1u);
                EXPECT_GE(marked[0], 1);
                EXPECT_LE(marked[0], 6);
            }
            // The shark-only avatar starts in the middle; the boats sit on the wider ring.
            if (mode != GameMode::Classic)
                for (int seat = 0; seat < 8; ++seat)
                    EXPECT_NEAR(avatars[seat]->Object().Position().Length(),
                                avatars[seat]->sharkOnly ? 0 : HostScene::mordaxModeRadius, 1e-3f);
        }
    }
}

// Peers build the level when its rotation changes from the 0 it starts at, so a drawn 0 goes out as 360.
TEST_F(HostRoom, TheLevelRotationIsAWholeTurnThatAlwaysChanges) {
    // The first draws of a set-up: the bonus boat's time, then the rotation.
    uint64_t zeroSeed = 0;
    for (uint64_t seed = 1; seed < 100000 && !zeroSeed; ++seed) {
        RandomSource draws(seed);
        draws.Float(60, 110);
        if (draws.Int(0, 360) == 0)
            zeroSeed = seed;
    }
    ASSERT_NE(zeroSeed, 0u);
    SeedGameRandom(zeroSeed);
    Launch(GameMode::Classic);
    EXPECT_EQ(State().LevelRotation, 360);

    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Fresh();
        SeedGameRandom(seed);
        Launch(GameMode::Classic);
        const float rotation = State().LevelRotation;
        EXPECT_EQ(rotation, std::round(rotation));
        EXPECT_GE(rotation, 1);
        EXPECT_LE(rotation, 360);
        EXPECT_GE(State().ChosenLevel, 0);
        EXPECT_LT(State().ChosenLevel, 3);
    }
}

TEST_F(HostRoom, TheOpeningSharkComesAfterFourAndAHalfSecondsInTheModesThatHaveOne) {
    for (const GameMode mode : {GameMode::Classic, GameMode::PrivateClassic, GameMode::SharkOnly, GameMode::BoatOnly}) {
        Fresh();
        Launch(mode);
        RunFor(4.4);
        EXPECT_EQ(Count<SharkTargetBehavior>(), 0);
        RunFor(0.2);
        const bool hasShark = mode == GameMode::Classic || mode == GameMode::PrivateClassic;
        ASSERT_EQ(Count<SharkTargetBehavior>(), hasShark ? 1 : 0) << EnumName(mode);
        if (hasShark) {
            // The player is new, so the shark comes where every boat finds it.
            const auto* shark = Scenes::Find<SharkTargetBehavior>();
            EXPECT_EQ(shark->scenario, SharkScenario::firstFive);
            EXPECT_EQ(shark->Object().Position(), (Vec3{0, 0, 350}));
            EXPECT_EQ(driver->sharkPointer.Get(), nullptr); // This scene has no arrow to point with.
        }
    }
}

// What depends on the player is fixed before any seat is filled: past the easy matches the opening shark may be
// anywhere, and every bot plays at the band of the player's experience.
TEST_F(HostRoom, TheSetUpFollowsThePlayersPastMatches) {
    Prefs::SetInt("Experience", 600);
    tuning->gameData.Match.botDifficulty.settings = {{.pointsNeeded = 0, .ratio = 3, .displacement = 1},
                                                     {.pointsNeeded = 500, .ratio = 1}};
    Launch(GameMode::Classic, 0, 6);
    EXPECT_EQ(driver->scenario, SharkScenario::NormalPlay);
    EXPECT_EQ(driver->botDif.ratio, 1);
    for (PlayerBehavior* avatar : Avatars())
        if (avatar->isBot)
            EXPECT_EQ(avatar->radar->botPickupRatio, 1);
}

TEST_F(HostRoom, TheBonusBoatComesOnceBetweenOneMinuteAndOneHundredAndTenSeconds) {
    Launch(GameMode::BoatOnly);
    RunFor(59.9);
    EXPECT_EQ(Count<BonusBoatBehavior>(), 0);
    RunFor(50.2);
    ASSERT_EQ(Count<BonusBoatBehavior>(), 1);
    const auto* boat = Scenes::Find<BonusBoatBehavior>();
    EXPECT_TRUE(boat->CurrentNode); // It heads for a waypoint of the loop.
    EXPECT_LE(std::abs(boat->Object().Position().x), 500);
    EXPECT_LE(std::abs(boat->Object().Position().z), 500);
    RunFor(30);
    EXPECT_EQ(Count<BonusBoatBehavior>(), 1);
}

// Swimmers wait for the clock, then come one every spawn interval with ids of their own, until the clock runs out.
TEST_F(HostRoom, SwimmersComeFromTheCountdownAtTheSpawnRate) {
    Launch(GameMode::Classic);
    RunFor(2);
    EXPECT_EQ(driver->spawnedAmount, 0);
    SetClock(120);
    RunFor(2.05);
    EXPECT_EQ(driver->spawnedAmount, 5); // At once, then every half second.
    EXPECT_EQ(heard->ids, (std::vector<std::string>{"Swimmer_0", "Swimmer_1", "Swimmer_2", "Swimmer_3", "Swimmer_4"}));
    Step();
    EXPECT_TRUE(GameLogic::pickUpsInScene->contains("Swimmer_4"));
    for (const Handle<SceneObject>& swimmer : driver->spawnedPickups) {
        const float distance = swimmer->Position().Length();
        EXPECT_GE(distance, 25);
        EXPECT_LE(distance, 600);
    }
    State().GameTime = 0;
    RunFor(2);
    EXPECT_EQ(driver->spawnedAmount, 5);

    // Taking one away removes it everywhere; an id that is not there changes nothing.
    const Handle<PickUpID> taken = GameLogic::pickUpsInScene->at("Swimmer_4");
    driver->HandlePickup("Swimmer_4");
    driver->HandlePickup("Swimmer_99");
    Step(2);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(GameLogic::pickUpsInScene->contains("Swimmer_4"));
    EXPECT_EQ(GameLogic::pickUpsInScene->size(), 4u);
}

// The shipped list holds more names than there are bots; with a shorter one every name is given before any repeats,
// rather than the set-up waiting for a name that is not there.
TEST_F(HostRoom, AShortListOfBotNamesIsUsedWhole) {
    tuning->gameData.Match.botNameList = {"Ana", "Bo", "Cy"};
    Launch(GameMode::Classic);
    std::set<std::string> nicknames;
    for (PlayerBehavior* bot : Avatars())
        if (bot->isBot)
            nicknames.insert(bot->State().PlayerInfo.PlayerNickname);
    EXPECT_EQ(nicknames, (std::set<std::string>{"Ana", "Bo", "Cy"}));
}

// One counter names every pickup of the match, so that no two share an id.
TEST_F(HostRoom, WrecksAndSwimmersDrawTheirIdsFromOneCounter) {
    Launch(GameMode::Classic);
    NetEntity& boat = Avatars()[3]->Entity();
    driver->HandleCollisionSpawner(boat, "(1, 0, 1)(2, 0, 2)(3, 0, 3)");
    SetClock(120);
    ASSERT_TRUE(RunUntil([&] { return driver->spawnedAmount == 1; }));
    State().GameTime = 0;
    driver->HandleCollisionSpawner(boat, "(1, 0, 1)(2, 0, 2)(3, 0, 3)");
    Step(2);
    EXPECT_EQ(heard->ids,
              (std::vector<std::string>{"PickUp_0, PickUp_1, PickUp_2", "Swimmer_3", "PickUp_4, PickUp_5, PickUp_6"}));
}

TEST_F(HostRoom, ASpawnRingIsDrawnByItsWeight) {
    Launch(GameMode::Classic);
    struct Case {
        LocationWeight weights;
        float nearest, farthest;
    };
    // Rings are listed outer, middle, inner.
    for (const Case& ring :
         {Case{{0, 0, 1}, 25, 200}, Case{{0, 1, 0}, 200, 400}, Case{{1, 0, 0}, 400, 600}, Case{{0, 0, 0}, 400, 600}}) {
        for (int draw = 0; draw < 500; ++draw) {
            const Vec3 point = driver->SelectRandomPosition(ring.weights);
            EXPECT_EQ(point.y, 0);
            EXPECT_GE(point.Length(), ring.nearest - 1e-3f);
            EXPECT_LE(point.Length(), ring.farthest + 1e-3f);
        }
    }
    float nearest = 600, farthest = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const float distance = driver->SelectRandomPosition({1, 1, 1}).Length();
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    EXPECT_LT(nearest, 40);
    EXPECT_GT(farthest, 580);
}

// A knock-out holds from the moment that it is decided, so the next contact of the same step finds the boat out; in
// the last seconds the boat comes back without the countdown.
TEST_F(HostRoom, AKnockOutHoldsAtOnceAndKnowsTheFinalSeconds) {
    Launch(GameMode::Classic);
    const std::vector<PlayerBehavior*> avatars = Avatars();
    SetClock(30);
    driver->HandleDisablePlayer(avatars[1]->Entity(), true);
    EXPECT_TRUE(avatars[1]->State().PlayerInfo.IsDisabled);
    State().GameTime = 4.9f;
    driver->HandleDisablePlayer(avatars[2]->Entity(), false);
    State().GameTime = 5;
    driver->HandleDisablePlayer(avatars[3]->Entity(), false);
    Step(2);
    EXPECT_EQ(heard->knockOuts, 3);
    EXPECT_EQ(heard->finalSeconds, (std::vector<bool>{false, true, false}));
    // The wrecked boat paddles on a little faster, with its gun off.
    EXPECT_FLOAT_EQ(avatars[1]->movControls.currSpeed, 45 * 1.25f);
    EXPECT_FALSE(avatars[1]->radar->IsEnabled());
}

// The new Mordax takes the record at its level's full health, and the old one is a boat again.
TEST_F(HostRoom, ANewMordaxEndsTheOldOneAndHasFullHealth) {
    Launch(GameMode::Classic);
    GameLogic::gameData->growingData = GrowingThresholds::Load();
    const std::vector<PlayerBehavior*> avatars = Avatars();
    avatars[4]->State().PlayerInfo.IsShark = true;
    avatars[2]->State().PlayerInfo.IsShark = true;
    driver->HandleSharkSelection(avatars[2]->Entity(), 20);
    EXPECT_FALSE(avatars[4]->State().PlayerInfo.IsShark);
    EXPECT_EQ(State().SharkData.PlayerName.Get(), "Player_3");
    Step(2);
    EXPECT_EQ(State().SharkData.CurrentHealth, GameLogic::gameData->growingData.SharkGrowth()[0].Health());
    EXPECT_FLOAT_EQ(avatars[2]->movControls.baseSpeed, 48);
    int mordaxes = 0;
    for (PlayerBehavior* avatar : avatars)
        mordaxes += avatar->State().PlayerInfo.IsShark;
    EXPECT_EQ(mordaxes, 1);
}

// A guest who leaves mid-match leaves a bot in its seat under its name and colour; the registry keeps its record.
TEST_F(HostRoom, AGuestWhoLeavesBecomesABot) {
    Launch(GameMode::PrivateClassic, 1);
    PlayerBehavior& avatar = *Avatars()[1];
    Connection& guest = *Host().Clients()[0];
    ASSERT_EQ(avatar.Entity().Controller(), &guest);
    avatar.movControls.currSpeed = 45;
    SetClock(60);
    driver->OnPlayerDisconnected(guest, "guest");
    Step(2);
    EXPECT_FALSE(avatar.Entity().IsControlled());
    EXPECT_GT(avatar.movControls.desiredVelocity.Length(), 0); // The bot steers.
    EXPECT_EQ(avatar.State().PlayerInfo.PlayerName.Get(), "Player_2");
    EXPECT_EQ(avatar.State().PlayerInfo.PlayerColor.Get(), HostScene::SeatColours()[1]);
    EXPECT_EQ(PlayerObjectRegistry::GetPlayer(&guest)->character.Get(), &avatar.Entity());
    EXPECT_EQ(PlayerObjectRegistry::AllPlayers().size(), 2u);
}

// Before the countdown has ended the clock's start sets the avatar going with the other bots, and after the clock has
// run out nothing moves again; a bot started by the leave itself would run twice, or after the end.
TEST_F(HostRoom, AGuestWhoLeavesOutsideTheClockIsNotStartedByTheLeave) {
    struct Moment {
        const char* name;
        float countdown, clock;
    };
    Launch(GameMode::PrivateClassic, 2);
    const std::vector<Connection*> guests = Host().Clients();
    const std::vector<PlayerBehavior*> avatars = Avatars();
    ASSERT_EQ(guests.size(), 2u);
    const Moment moments[] = {{"in the countdown", 3, 60}, {"after the clock", 0, 0}};
    for (size_t i = 0; i < 2; ++i) {
        const auto seat = std::ranges::find_if(
            avatars, [&](PlayerBehavior* avatar) { return avatar->Entity().Controller() == guests[i]; });
        ASSERT_NE(seat, avatars.end());
        PlayerBehavior& avatar = **seat;
        State().GameStartCountDown = moments[i].countdown;
        SetClock(moments[i].clock);
        driver->OnPlayerDisconnected(*guests[i], "guest");
        Step(2);
        EXPECT_FALSE(avatar.Entity().IsControlled()) << moments[i].name;
        EXPECT_EQ(avatar.movControls.desiredVelocity.Length(), 0) << moments[i].name;
    }
}

// The match state's end goes out to every device, and reaches the launcher once.
TEST_F(HostRoom, TheEndOfTheClockFinishesTheMatchOnce) {
    Launch(GameMode::PrivateClassic, 1);
    int finished = 0;
    driver->GameFinished.Add([&] { ++finished; });
    GameLogic::gameData->GameFinished.Invoke();
    EXPECT_EQ(finished, 0); // Sending only queues the event.
    ASSERT_TRUE(RunUntil([&] { return !Heard(Guest()).empty(); }));
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(heard->ends, 1);
    ASSERT_EQ(Heard(Guest()).size(), 1u);
    EXPECT_TRUE(Heard(Guest())[0].starts_with("[GameEndEvent")) << Heard(Guest())[0];
}

} // namespace

// The real road: a guest whose game closes, or whose device goes silent, leaves a bot that steers on; once the clock
// has run out, nobody is left to steer.
TEST_F(HostRoom, AGuestThatQuitsOrGoesSilentInPlayBecomesABot) {
    struct Case {
        const char* name;
        bool silent, inPlay;
    };
    for (const Case& leaving : {Case{"quits", false, true}, Case{"silent", true, true}, Case{"after", false, false}}) {
        SCOPED_TRACE(leaving.name);
        Fresh();
        Launch(GameMode::PrivateClassic, 1);
        PlayerBehavior& avatar = *Avatars()[1];
        avatar.State().CanMove = leaving.inPlay; // As the countdown's end and the clock's leave it.
        State().GameStartCountDown = 0;
        SetClock(leaving.inPlay ? 60 : 0);
        if (leaving.silent)
            network.conditions.loss = 1;
        else
            Guest().Shutdown();
        ASSERT_TRUE(RunUntil([&] { return !avatar.Entity().IsControlled(); }, Session::silenceLimit + 5));
        Step(2);
        EXPECT_EQ(avatar.botMovement.IsRunning(), leaving.inPlay);
        network.conditions.loss = 0;
    }
}
