/*
 * Checks who may raise which event, and what a freshly made event contains. Global events are
 * judged by the role of the session that raises them, entity events by whether the raising peer
 * owns or controls the entity, after a check that the entity exists and is attached. A refusal is
 * an exception whose exact text is compared, so Outcome turns a raise into a string and the tests
 * compare it with the expected message. Most events here are made but not sent, because the checks
 * happen at creation.
 */
#include "MatchRoom.h"

namespace {

constexpr std::string_view notServer = "You are not the server of, you can not raise this event";
constexpr std::string_view notClient = "You are not the a client, you can not raise this event";

// What a raise gave: the error's message, or "" when the event was made.
template <class Raise>
std::string Outcome(Raise raise) {
    // The text stands for success and failure alike, so one EXPECT_EQ covers both, and a wrong
    // refusal shows its message in the test output.
    try {
        raise();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The global form of each event that has one, made through its plainest creation function.
struct GlobalRow {
    std::string_view name;
    std::function<NetEvent&(Session&)> create;
    Raiser raiser;
};

template <class E>
GlobalRow Global(Raiser raiser) {
    // The return type is spelled out because a lambda would otherwise deduce a copy by value, to
    // which the NetEvent& of `create` can't bind.
    return {E::typeName, [](Session& session) -> NetEvent& { return E::Create(session); }, raiser};
}

// The rules are written out by hand and not read from the events, so a changed rule in the schema
// shows up as a mismatch here.
const std::vector<GlobalRow> globalRows = {
    Global<GameEndEvent>(Raiser::Host),
    Global<CreatePickUpEvent>(Raiser::Host),
    Global<ServerPickedUpEvent>(Raiser::Host),
    Global<ServerSharkSelection>(Raiser::Host),
    Global<ServerGrowSharkEvent>(Raiser::Host),
    Global<ServerDisablePlayer>(Raiser::Host),
    Global<SendNicknameEvent>(Raiser::Anyone),
    Global<SpawnPickupOnCollision>(Raiser::Host),
    Global<Matchmaking_ClientIsLoaded>(Raiser::Client),
    Global<Matchmaking_ServerBeganMatch>(Raiser::Host),
    Global<Matchmaking_ServerLaunchedGame>(Raiser::Host),
};

// Anything that is not a Client counts as the host, single player included. A lone session may
// therefore raise GameEndEvent, but gets notClient for Matchmaking_ClientIsLoaded, just as the
// host does.
std::string Expected(Raiser raiser, SessionRole role) {
    if (raiser == Raiser::Host && role == SessionRole::Client)
        return std::string(notServer);
    if (raiser == Raiser::Client && role != SessionRole::Client)
        return std::string(notClient);
    return "";
}

} // namespace

TEST_F(MatchRoom, GlobalEventsAreRaisedOnlyWhereTheirRulesAllow) {
    // An ASSERT inside Open returns from Open alone. Without this wrapper the test would run on
    // with a half-open room.
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // Added after Open, so the host stays peer 0 and the guest peer 1. The reference is to the
    // session, which its unique_ptr keeps in place, and not to the Peer inside the vector.
    Session& alone = *AddPeer().session;
    alone.StartSinglePlayer();
    for (Session* session : {&alone, &Host(), &Guest()})
        for (const GlobalRow& row : globalRows)
            EXPECT_EQ(Outcome([&] { row.create(*session); }), Expected(row.raiser, session->Role()))
                << row.name << " as role " << static_cast<int>(session->Role());
    // Every creation function checks, not only the plainest.
    EXPECT_EQ(Outcome([&] { ServerSharkSelection::Create(Reliability::Unreliable, Guest()); }), notServer);
    EXPECT_EQ(Outcome([&] { ServerSharkSelection::Create(EventTargets::GlobalOthers, Guest()); }), notServer);
    EXPECT_EQ(Outcome([&] { ServerSharkSelection::Raise(*Guest().Server(), Guest()); }), notServer);
    EXPECT_EQ(Outcome([&] { Matchmaking_ClientIsLoaded::Raise(alone); }), notClient);
}

TEST_F(MatchRoom, GlobalCreationFunctionsFillTargetsConnectionAndReliability) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // The host's end of its link to the guest, which is what an event for one connection must be
    // addressed to.
    Connection& guest = *Host().Clients().at(0);
    struct Row {
        std::function<NetEvent&()> create;
        EventTargets targets;
        Connection* connection;
        Reliability reliability;
    };
    const auto reliable = Reliability::ReliableOrdered, unreliable = Reliability::Unreliable;
    using E = Matchmaking_ServerBeganMatch;
    // Whatever a short form leaves out gets a default: GlobalEveryone, no connection,
    // ReliableOrdered. Naming a connection changes the targets to GlobalOnlyConnection by itself,
    // as in the fifth row.
    const Row rows[] = {
        {[&]() -> NetEvent& { return E::Create(Host()); }, EventTargets::GlobalEveryone, nullptr, reliable},
        {[&]() -> NetEvent& { return E::Create(unreliable, Host()); }, EventTargets::GlobalEveryone, nullptr,
         unreliable},
        {[&]() -> NetEvent& { return E::Create(EventTargets::GlobalAllClients, Host()); },
         EventTargets::GlobalAllClients, nullptr, reliable},
        {[&]() -> NetEvent& { return E::Create(EventTargets::GlobalOthers, unreliable, Host()); },
         EventTargets::GlobalOthers, nullptr, unreliable},
        {[&]() -> NetEvent& { return E::Create(guest, Host()); }, EventTargets::GlobalOnlyConnection, &guest, reliable},
        {[&]() -> NetEvent& { return E::Raise(guest, unreliable, Host()); }, EventTargets::GlobalOnlyConnection, &guest,
         unreliable},
        {[&]() -> NetEvent& { return E::Create(EventTargets::GlobalOnlySelf, nullptr, reliable, Host()); },
         EventTargets::GlobalOnlySelf, nullptr, reliable},
    };
    for (const Row& row : rows) {
        NetEvent& event = row.create();
        EXPECT_EQ(event.targets, row.targets);
        EXPECT_EQ(event.targetConnection.Get(), row.connection);
        EXPECT_EQ(event.reliability, row.reliability);
        EXPECT_TRUE(event.IsGlobal());
    }
}

TEST_F(MatchRoom, EntityEventsCheckTheEntityThenWhoRaisesThem) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    NetEntity& avatar = GuestAvatar();
    // Control of the bot is given to nobody, so on the guest it is an entity that the guest
    // neither owns nor steers.
    NetEntity& bot = Host().Instantiate(NetTemplateIds::Player);
    // CopyOn throws when there is no copy yet, so the bot must have arrived first. GuestAvatar has
    // already waited for the avatar.
    ASSERT_TRUE(RunUntil([&] { return Guest().FindEntity(bot.NetId()) != nullptr; }));
    NetEntity& ownCopy = CopyOn(Guest(), avatar);
    NetEntity& botCopy = CopyOn(Guest(), bot);

    const auto notOwner = [](const NetEntity& entity) {
        return "You are not the owner of " + entity.ToString() + ", you can not raise this event";
    };
    const auto notController = [](const NetEntity& entity) {
        return "You are not the controller of " + entity.ToString() + ", you can not raise this event";
    };
    // The guest owns nothing and steers only its own avatar.
    EXPECT_EQ(Outcome([&] { GameEndEvent::Create(&ownCopy); }), notOwner(ownCopy));
    EXPECT_EQ(Outcome([&] { GiveExperienceEvent::Create(&botCopy); }), notOwner(botCopy));
    EXPECT_EQ(Outcome([&] { BoostMordaxEvent::Create(&botCopy); }), notController(botCopy));
    EXPECT_EQ(Outcome([&] { HeavyShotEvent::Raise(&botCopy, EventTargets::Everyone); }), notController(botCopy));
    EXPECT_EQ(Outcome([&] { BoostMordaxEvent::Create(&ownCopy); }), "");
    // An entity event that asks for neither owner nor controller passes even on a copy that the
    // guest has no hold on.
    EXPECT_EQ(Outcome([&] { SendNicknameEvent::Create(&botCopy); }), "");
    // Only the host, which scores, fills a bar.
    EXPECT_EQ(Outcome([&] { UpdateActionPoints::Create(&ownCopy, EventTargets::OnlyController); }), notOwner(ownCopy));
    // The host owns everything, and steers only what no guest does.
    EXPECT_EQ(Outcome([&] { GameEndEvent::Create(&avatar); }), "");
    // Owning does not stand in for control: the host owns the avatar, but gave its control away in
    // GuestAvatar.
    EXPECT_EQ(Outcome([&] { BoostMordaxEvent::Create(&avatar); }), notController(avatar));
    // The global form of this event is for the host alone, yet the guest may raise it on an
    // entity. The two forms have separate rules.
    EXPECT_EQ(Outcome([&] { Matchmaking_ServerLaunchedGame::Create(&botCopy); }), "");

    UpdateActionPoints& points = UpdateActionPoints::Create(&avatar, EventTargets::OnlyController);
    EXPECT_EQ(points.targets, EventTargets::OnlyController);
    EXPECT_EQ(points.entity.Get(), &avatar);
    // Here the default is Unreliable, unlike the ReliableOrdered of the global event checked
    // above, so reliability depends on the event or its form.
    EXPECT_EQ(points.reliability, Reliability::Unreliable);
    EXPECT_EQ(GameEndEvent::Create(&avatar).targets, EventTargets::Everyone);
}

TEST_F(MatchRoom, AnEntityThatIsMissingOrNotAttachedIsRefusedFirst) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // A null entity is told apart by its exception type, while an unattached one is told apart by
    // its message.
    EXPECT_THROW(GameEndEvent::Create(nullptr), std::invalid_argument);

    // Never attached, and attached once but shut down with its session.
    NetEntity& loose = Spawn("Loose", [](SceneObject& object) { object.Add<NetEntity>(); }).Get<NetEntity>();
    NetEntity& avatar = GuestAvatar();
    // Fetched before the shutdown, because the session is needed to find it. The reference is used
    // again afterwards, when the entity is detached but its object still has to exist.
    NetEntity& guestCopy = CopyOn(Guest(), avatar);
    Guest().Shutdown();
    Step();
    for (NetEntity* entity : {&loose, &guestCopy})
        EXPECT_EQ(Outcome([&] { GameEndEvent::Create(entity); }),
                  "You can not raise events on entities which are not attached");

    // The handle is made while the avatar still lives. After Destroy and a step it is empty, and
    // Create must treat it like the null above.
    const Handle<NetEntity> gone = avatar;
    Host().Destroy(avatar);
    Step();
    EXPECT_THROW(GameEndEvent::Create(gone), std::invalid_argument);
}

TEST_F(MatchRoom, EventsHaveTheirTextForms) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    NetEntity& avatar = Host().Instantiate(NetTemplateIds::Player);
    GameEndEvent& ended = GameEndEvent::Create(&avatar);
    ended.WinnerName = "Player_3";
    EXPECT_EQ(ended.ToString(), "[GameEndEvent WinnerName=Player_3]");
    ServerDisablePlayer& disabled = ServerDisablePlayer::Create(Host());
    disabled.EntityToDisable = &avatar;
    disabled.Eaten = true;
    // An entity prints by its network id, and a bool prints as True or False with a capital.
    EXPECT_EQ(
        disabled.ToString(),
        fmt::format("[ServerDisablePlayer EntityToDisable=[Entity {}] Eaten=True FinalSeconds=False SharkOnly=False]",
                    avatar.NetId()));
    // A text that was not set prints as nothing after the equals sign, but its name stays.
    EXPECT_EQ(GameEndEvent::Create(Host()).ToString(), "[GameEndEvent WinnerName=]");
    // BoostMordaxEvent asks for the controller, so the host has to take control before it can
    // create one.
    avatar.TakeControl();
    EXPECT_EQ(BoostMordaxEvent::Create(&avatar).ToString(), "[BoostMordaxEvent]");
    EXPECT_EQ(Matchmaking_ServerLaunchedGame::Create(Host()).ToString(), "[Matchmaking_ServerLaunchedGame]");
}
