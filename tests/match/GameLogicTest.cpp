/*
 * Checks how avatars and seat records are found, and how a seat spawns its avatar. The lookups
 * rest on static registries that outlive a single test, so clearing them is part of what is
 * checked. The spawning test runs on the main session instead of the fixture's host and has to set
 * it up and shut it down itself.
 */
#include "match/AvatarRoom.h"
#include "match/PlayerObject.h"
#include "platform/replication/Connection.h"

TEST_F(AvatarRoom, AnAvatarIsFoundByItsObjectOrEntityUntilTheMatchEnds) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    SceneObject& stranger = SceneObject::Create("Buoy");

    EXPECT_EQ(GameLogic::FindPlayer(&entity.Object()), &avatar);
    EXPECT_EQ(GameLogic::FindPlayer(&entity), &avatar);
    EXPECT_EQ(GameLogic::FindPlayer(avatar.ships.Get()), nullptr); // A part of an avatar is not the avatar.
    EXPECT_EQ(GameLogic::FindPlayer(&stranger), nullptr);
    EXPECT_EQ(GameLogic::FindPlayer(static_cast<NetEntity*>(nullptr)), nullptr);

    GameLogic::showInterstitialAd = true;
    GameLogic::infoDisplays->push_back(stranger);
    GameLogic::Clear();
    // The entity still exists here; it is the lookup that Clear has emptied.
    EXPECT_EQ(GameLogic::FindPlayer(&entity), nullptr);
    EXPECT_TRUE(GameLogic::infoDisplays->empty());
    EXPECT_TRUE(*GameLogic::showInterstitialAd); // The next match's game state sets it afresh.
}

TEST_F(AvatarRoom, TheHostsSeatRecordsFindHumansButNotBots) {
    EXPECT_EQ(PlayerObjectRegistry::ServerPlayer(), nullptr);
    EXPECT_EQ(PlayerObjectRegistry::GetPlayer(nullptr), nullptr);

    auto host = PlayerObjectRegistry::CreateServerPlayer();
    Connection guestConnection;
    auto guest = PlayerObjectRegistry::CreateClientPlayer(guestConnection);
    EXPECT_EQ(PlayerObjectRegistry::ServerPlayer(), host);
    // A null connection stands for the host's own seat, so it finds nothing until that record is
    // made, as the check above shows.
    EXPECT_EQ(PlayerObjectRegistry::GetPlayer(nullptr), host);
    EXPECT_EQ(PlayerObjectRegistry::GetPlayer(&guestConnection), guest);
    EXPECT_TRUE(host->IsServer());
    EXPECT_TRUE(guest->IsClient());
    EXPECT_EQ(PlayerObjectRegistry::AllPlayers().size(), 2u);

    PlayerObjectRegistry::Clear();
    EXPECT_EQ(PlayerObjectRegistry::ServerPlayer(), nullptr);
    EXPECT_EQ(PlayerObjectRegistry::GetPlayer(&guestConnection), guest); // The connection still carries its own.
}

TEST_F(AvatarRoom, SpawningGivesControlToWhoeverSteersAndKeepsALivingAvatar) {
    Session& session = Session::Main();
    session.environment = NetSchemaRegistry::Environment();
    // Has to be in place before the session starts. It captures the session by reference to
    // register the token types in it.
    session.environment.setup = [&session](NetRegistry& registry) {
        NetSchemaRegistry::EnvironmentSetup(registry);
        RegisterConnectionTokens(session.tokens);
    };
    session.StartSinglePlayer();
    Step(2);
    PlayerLoadoutToken loadout;

    auto host = PlayerObjectRegistry::CreateServerPlayer();
    host->Spawn({5, 0, 5}, false, loadout);
    ASSERT_TRUE(host->character);
    EXPECT_TRUE(host->character->HasControl());
    EXPECT_EQ(host->character->Object().Position(), (Vec3{5, 0, 5}));

    NetEntity* first = host->character.Get();
    // The first avatar is still alive, so a second spawn keeps that entity instead of making
    // another.
    host->Spawn({9, 0, 9}, false, loadout);
    EXPECT_EQ(host->character.Get(), first);

    // A record made directly, outside the registry. Its avatar is steered by nobody: neither this
    // host nor a guest holds control.
    PlayerObject bot;
    bot.Spawn({}, true, loadout);
    ASSERT_TRUE(bot.character);
    EXPECT_FALSE(bot.character->HasControl());
    EXPECT_FALSE(bot.character->IsControlled());
    EXPECT_TRUE(bot.character->Object().name.ends_with("_Bot"));
    // The main session is shared, so it is closed here and given steps to finish.
    session.Shutdown();
    Step(2);
}
