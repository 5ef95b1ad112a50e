/*
 * Exercises the GameLogic operations on avatars that a host session instantiates: boat stages,
 * knock-out and respawn, skin choice, wreck pickups, growth, dressing, mood and respawn digits.
 * Two roads lead into them. Some tests send an event, which a Rulings listener turns into the
 * GameLogic call, so they must let time run before they look. The others call the operation
 * directly, with an event they built or with plain arguments, and can check its immediate effects
 * at once. The scene references and match data are static in GameLogic, so the mood test fills
 * them before it calls.
 */
#include "content/screens/MatchHud.h"
#include "core/events/ObservableCollider.h"
#include "flow/config/GameMode.h"
#include "match/AvatarRoom.h"
#include "match/GameDataEventListener.h"
#include "match/SceneReferences.h"
#include "match/pickups/PickUpID.h"
#include "meta/progress/SkinsConfig.h"
#include "mordaxmode/actors/ArcSpawner.h"
#include "netschema/ConnectionTokens.h"
#include "netschema/NetEvents.h"
#include "platform/device/Settings.h"
#include "platform/render/Lighting.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/render/Trail.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextWidget.h"
#include "ui/match/MoodChanger.h"
#include "ui/match/SkinReferences.h"
#include "ui/match/hud/MatchHud.h"

namespace {

// Hands each ruling to the match operations, as both the host's and the guests' callbacks do.
class Rulings : public GlobalEventListener {
public:
    // A copy of the fixture's tuning. The tests that send a knock-out fill it in, because
    // DisablePlayer is handed this one.
    MatchConfig config;

    void OnEvent(ServerDisablePlayer& event) override {
        // The session tells whether this side is the host, so one class serves both sides. It is
        // read without a check, so a listener must have its session before the first knock-out
        // arrives.
        GameLogic::DisablePlayer(event, session->IsServer(), config, *this);
    }
    void OnEvent(ServerSharkSelection& event) override { GameLogic::SwitchToMordax(event, *this); }
};

// An empty handle counts as not shown, so a part that an avatar lacks fails an expectation instead
// of being dereferenced.
bool IsShown(const Handle<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

} // namespace

// The rows sit on both sides of each change of stage: level 2 is still the first boat and 3 the
// second, level 4 is still the second and 5 the third.
TEST_F(AvatarRoom, EachBoatLevelShowsTheStageOfItsEvolution) {
    StartAlone();
    PlayerBehavior& avatar = Avatar(Host().Instantiate(NetTemplateIds::Player));
    struct Row {
        int level;
        const char* shown;
        int evo;
        bool fisherman;
    };
    for (const Row row : {Row{0, "baseBoat", 1, true}, Row{2, "baseBoat", 1, true}, Row{3, "secondBoat", 2, false},
                          Row{4, "secondBoat", 2, false}, Row{5, "thirdBoat", 3, false}}) {
        SCOPED_TRACE(row.level);
        // Put back before each row, so that a 2 or a 3 afterwards can only come from this call and
        // not from the row before.
        avatar.radar->evo = 1;
        avatar.State().PlayerInfo.BoatLevel = row.level;
        SceneObject* shown = GameLogic::SetBoatEvolution(avatar, config);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name, row.shown);
        EXPECT_EQ(avatar.radar->evo, row.evo);
        // Comparing with the returned object makes each row check all three hulls. At level 3 the
        // second boat is returned, so it must be visible while the first and third are hidden.
        EXPECT_EQ(IsShown(avatar.baseBoat), shown == avatar.baseBoat.Get());
        EXPECT_EQ(IsShown(avatar.secondBoat), shown == avatar.secondBoat.Get());
        EXPECT_EQ(IsShown(avatar.thirdBoat), shown == avatar.thirdBoat.Get());
        EXPECT_EQ(IsShown(avatar.fisherman), row.fisherman);
    }
}

TEST_F(AvatarRoom, AKnockedOutBoatComesBackAfterTheRespawnTimeAtItsStage) {
    StartAlone();
    auto& rulings = SceneObject::Create("Rulings").AddWith<Rulings>([&](Rulings& made) {
        // The listener gets its session and tuning here, before any knock-out is sent.
        made.session = &Host();
        made.config = config;
    });
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    // The paddle boat expected below is what the one who steers sees, so the host has to hold
    // control before the knock-out.
    entity.TakeControl();
    // Level 3 belongs to the second stage, so the respawn has to pick the stage from the level
    // rather than fall back to the first boat.
    avatar.State().PlayerInfo.BoatLevel = 3;
    avatar.State().PlayerInfo.IsDisabled = true; // As the host's ruling marks it.

    auto& knockOut = Host().CreateEvent<ServerDisablePlayer>();
    knockOut.EntityToDisable = &entity;
    knockOut.Send();
    // The ruling is not applied inside Send; these steps let the event reach the listener.
    Step(2);
    EXPECT_FALSE(IsShown(avatar.ships));
    EXPECT_FALSE(IsShown(avatar.fisherman));
    EXPECT_TRUE(IsShown(avatar.paddleBoat));

    // The two runs bracket the wait: the avatar is still out after 2.5 seconds and back after 3.5,
    // so a respawn time outside that span fails here.
    RunFor(2.5);
    EXPECT_TRUE(avatar.State().PlayerInfo.IsDisabled.Get());
    RunFor(1);
    EXPECT_FALSE(avatar.State().PlayerInfo.IsDisabled.Get());
    EXPECT_TRUE(IsShown(avatar.ships));
    EXPECT_TRUE(IsShown(avatar.secondBoat));
    EXPECT_FALSE(IsShown(avatar.paddleBoat));
    EXPECT_EQ(avatar.currentBoat.Get(), avatar.secondBoat.Get());
    // Level 3 adds its share three times to the base: 45 + 2 * 3 = 51. Both the current and the
    // base speed must be set again on the return.
    EXPECT_FLOAT_EQ(avatar.movControls.currSpeed, 45 + 2 * 3);
    EXPECT_FLOAT_EQ(avatar.movControls.baseSpeed, 45 + 2 * 3);
    (void)rulings;
}

// The wait for the respawn is already running when the selection arrives. When it ends, it must
// notice the new role and leave the boat, the fisherman and the speed alone.
TEST_F(AvatarRoom, AnAvatarThatBecomesMordaxWhileItWaitsStaysMordax) {
    StartAlone();
    SceneObject::Create("Rulings").AddWith<Rulings>([&](Rulings& made) {
        made.session = &Host();
        made.config = config;
    });
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    avatar.shark->SetActive(true); // It had been Mordax, and is knocked out.

    auto& knockOut = Host().CreateEvent<ServerDisablePlayer>();
    knockOut.EntityToDisable = &entity;
    knockOut.Send();
    Step(2);
    // A respawn as a boat writes currSpeed from the boat's level, as the test above shows, so this
    // value survives only if that branch is not taken.
    avatar.movControls.currSpeed = 60; // A Mordax's speed.
    // Within the second, the role comes back to it.
    avatar.State().PlayerInfo.IsShark = true;
    auto& selection = Host().CreateEvent<ServerSharkSelection>();
    selection.EntityToTransform = &entity;
    selection.Size = 20;
    selection.Send();
    // Longer than the 3.5 seconds within which the test above sees a respawn finish, so the wait
    // has ended before the checks.
    RunFor(4);

    EXPECT_TRUE(IsShown(avatar.shark));
    EXPECT_FALSE(IsShown(avatar.ships));
    EXPECT_FALSE(IsShown(avatar.fisherman));
    EXPECT_FLOAT_EQ(avatar.movControls.currSpeed, 60);
    EXPECT_FALSE(avatar.State().PlayerInfo.IsDisabled.Get());
}

TEST_F(AvatarRoom, AGuestSeesTheHostsKnockOutAndRespawn) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    // Each session needs a listener of its own, because host and guest both apply the ruling, each
    // to its own copy of the avatar.
    for (Session* session : {&Host(), &Guest()})
        SceneObject::Create("Rulings").AddWith<Rulings>([&](Rulings& made) {
            made.session = session;
            made.config = config;
        });
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    entity.AssignControl(*Host().Clients().front());
    // The copy reaches the guest some time after the host creates it, and control must have
    // arrived too, since it decides who sees the paddle boat. Only then is it sound to take the
    // reference below.
    ASSERT_TRUE(RunUntil([&] { return CopyOn(Guest(), entity) && CopyOn(Guest(), entity)->HasControl(); }));
    PlayerBehavior& copy = Avatar(*CopyOn(Guest(), entity));
    entity.StateAs<PlayerState>().PlayerInfo.IsDisabled = true;

    auto& knockOut = Host().CreateEvent<ServerDisablePlayer>();
    knockOut.EntityToDisable = &entity;
    knockOut.Eaten = true;
    knockOut.Send();
    // Waits on the guest, the far end of the event's way; the host's own avatar is checked right
    // after, without further waiting.
    ASSERT_TRUE(RunUntil([&] { return !IsShown(copy.ships); }));
    EXPECT_TRUE(IsShown(copy.paddleBoat)); // The guest steers it, so it sees the paddle boat.
    EXPECT_FALSE(IsShown(Avatar(entity).ships));
    EXPECT_TRUE(IsShown(Avatar(entity).infoDisplay) == false); // On the host, nobody steers it here.

    // The guest's copy of the flag marks the end of the wait. Both sides must then show the ships
    // again, and the guest's radar sensor must be enabled.
    ASSERT_TRUE(RunUntil([&] { return !copy.State().PlayerInfo.IsDisabled.Get(); }));
    EXPECT_TRUE(IsShown(copy.ships));
    EXPECT_TRUE(IsShown(Avatar(entity).ships));
    EXPECT_TRUE(copy.radar->SensorCollider()->IsEnabled());
}

TEST_F(AvatarRoom, SkinNamesThatAreEmptyOrUnknownDressInTheDefaults) {
    SkinsConfig skins;
    skins.sharkSkins[SharkSkinType::Mordax].model = "Sharks/Mordax";
    skins.sharkSkins[SharkSkinType::Tiger].model = "Sharks/Tiger";
    skins.boatSkins[BoatSkinType::RedFishingBoat].model = "Boats/Red";
    skins.deviceSharkAndroid = "Sharks/Phone";
    skins.deviceSharkIos = "Sharks/OtherPhone";
    struct Row {
        const char* shark;
        const char* boat;
        const char* platform;
        const char* model;
        // The shark's name in the token after the call. An empty name is replaced by the
        // default's, while an unknown one stays as written although the default model is used.
        const char* writtenShark;
    };
    for (const Row row :
         {Row{"", "", "android", "Sharks/Mordax", "Mordax"}, Row{"Tiger", "", "android", "Sharks/Tiger", "Tiger"},
          Row{"NoSuchShark", "NoSuchBoat", "android", "Sharks/Mordax", "NoSuchShark"},
          Row{"DeviceMordax", "", "iphone", "Sharks/OtherPhone", "DeviceMordax"},
          Row{"DeviceMordax", "", "android", "Sharks/Phone", "DeviceMordax"}}) {
        SCOPED_TRACE(row.shark);
        PlayerLoadoutToken token;
        token.sharkSkin = row.shark;
        token.boatSkin = row.boat;
        // The platform matters to the DeviceMordax rows: the same skin name gives one model on
        // iphone and another on android.
        Engine::Get<Settings>().Set("platform", row.platform);
        const auto [model, boat] = GameLogic::GetSharkAndBoatSkin(&token, skins);
        EXPECT_EQ(model, row.model);
        // Compared by address: the result points into the skins passed in, so they must outlive
        // it. No row names a boat that exists here, so each gets the default.
        EXPECT_EQ(boat, &skins.boatSkins[BoatSkinType::RedFishingBoat]);
        EXPECT_EQ(token.sharkSkin, row.writtenShark);
    }
    // Without a token there is nothing to read or write back, and the default shark still comes
    // out.
    const auto [model, boat] = GameLogic::GetSharkAndBoatSkin(nullptr, skins);
    EXPECT_EQ(model, "Sharks/Mordax");
}

// The id text is split at its commas and nothing is trimmed, so the second and third ids keep the
// space that follows the comma. Whoever looks a pickup up by id must use the same text.
TEST_F(AvatarRoom, AWreckDropsItsPickupsWithTheIdsAsTheyStand) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    auto& dropper = avatar.Object().Add<ArcSpawner>();
    dropper.pickupTemplates = {Template("Swimmer", [](SceneObject& pickup) { pickup.Add<PickUpID>(); })};
    avatar.pickupDropper = dropper;

    auto& drop = Host().CreateEvent<SpawnPickupOnCollision>();
    drop.Locations = "(1.5, 0, -2), (10, 0, 20), (-3.25, 0, 4)";
    drop.InstanceId = "PickUp_1, PickUp_2, PickUp_3";
    drop.DestroyedPlayer = &entity;
    GameLogic::SpawnPickup(drop);

    RunFor(2); // Each flies its arc to its point.
    std::vector<std::pair<std::string, Vec3>> dropped;
    for (PickUpID* pickup : Scenes::FindAll<PickUpID>()) {
        const Vec3 at = pickup->Object().Position();
        // Rounds to the nearest quarter to absorb small errors in the landing: 1.48 * 4 = 5.92,
        // which rounds to 6 and gives 1.5. The expected points are all multiples of a quarter.
        // Height is left out of the comparison.
        dropped.emplace_back(pickup->Id(), Vec3{std::round(at.x * 4) / 4, 0, std::round(at.z * 4) / 4});
    }
    const std::vector<std::pair<std::string, Vec3>> expected = {
        {"PickUp_1", {1.5f, 0, -2}}, {" PickUp_2", {10, 0, 20}}, {" PickUp_3", {-3.25f, 0, 4}}};
    // The order counts as well, so this also expects FindAll to list the pickups in the order of
    // the text.
    EXPECT_EQ(dropped, expected);
}

// A drop's text comes from the network: anything but three finite points and three ids makes nothing.
TEST_F(AvatarRoom, ADropThatDoesNotFitIsIgnored) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    auto& dropper = avatar.Object().Add<ArcSpawner>();
    dropper.pickupTemplates = {Template("Swimmer", [](SceneObject& pickup) { pickup.Add<PickUpID>(); })};
    avatar.pickupDropper = dropper;
    const std::string ids = "PickUp_1, PickUp_2, PickUp_3";
    // Each row breaks one rule: a coordinate that is not a number, an infinite one, a number with
    // a letter after it, four points, two points, and one id for three points.
    for (const auto& [locations, instanceIds] : std::vector<std::pair<std::string, std::string>>{
             {"(nan, 0, 1), (10, 0, 20), (-3, 0, 4)", ids},
             {"(inf, 0, 1), (10, 0, 20), (-3, 0, 4)", ids},
             {"(1x, 0, 1), (10, 0, 20), (-3, 0, 4)", ids},
             {"(1, 0, 1), (10, 0, 20), (-3, 0, 4), (5, 0, 5)", ids},
             {"(1, 0, 1), (10, 0, 20)", ids},
             {"(1, 0, 1), (10, 0, 20), (-3, 0, 4)", "PickUp_1"},
         }) {
        auto& drop = Host().CreateEvent<SpawnPickupOnCollision>();
        drop.Locations = locations;
        drop.InstanceId = instanceIds;
        drop.DestroyedPlayer = &entity;
        GameLogic::SpawnPickup(drop);
        Step();
        // Pickups are not removed between rows, so one that slipped through would fail the later
        // rows too; the first failure names the culprit.
        EXPECT_TRUE(Scenes::FindAll<PickUpID>().empty()) << locations << " / " << instanceIds;
    }
}

TEST_F(AvatarRoom, MordaxGrowsWithItsTrailAndBite) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    avatar.sharkFoamTrail = avatar.shark->Add<Trail>();
    avatar.biteVFX = avatar.shark->AddChild("bite").Add<Particles>();
    auto& owner = SceneObject::Create("Callbacks").Add<Rulings>();

    // The event is built but not sent. It goes straight to GrowShark, so the sizes can be checked
    // without a step.
    const auto growTo = [&](float size) {
        auto& grow = Host().CreateEvent<ServerGrowSharkEvent>();
        grow.EntityToGrow = &entity;
        grow.Size = size;
        GameLogic::GrowShark(grow, owner);
    };
    growTo(1.5f);
    EXPECT_EQ(avatar.shark->LocalScale(), Vec3::one * 1.5f);
    EXPECT_FLOAT_EQ(avatar.sharkFoamTrail->widthMultiplier, 2); // 2.499 to the nearest whole.
    // Lifetime and bite follow the size without rounding, unlike the width: 0.0525 is 0.035 times
    // 1.5, and 0.075 is 0.05 times 1.5.
    EXPECT_FLOAT_EQ(avatar.sharkFoamTrail->lifetime, 0.0525f);
    EXPECT_EQ(avatar.biteVFX->Object().LocalScale(), Vec3::one * 0.075f);

    // Switched off first, so that the trail can only come back through the routine, which must run
    // on a live component to be advanced.
    avatar.sharkFoamTrail->SetEnabled(false);
    owner.Start(GameLogic::TurnOnTrail(avatar, 3)); // 4.998: 5.
    // Still off after 0.9 seconds and on after 1.1, which puts the routine's delay at about one
    // second.
    RunFor(0.9);
    EXPECT_FALSE(avatar.sharkFoamTrail->IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(avatar.sharkFoamTrail->IsEnabled());
    EXPECT_FLOAT_EQ(avatar.sharkFoamTrail->widthMultiplier, 5);
}

TEST_F(AvatarRoom, DressingAnAvatarTakesItsSkinsPartsAndWiresTheirContacts) {
    StartAlone();
    NetEntity& entity = Host().Instantiate(NetTemplateIds::Player);
    PlayerBehavior& avatar = Avatar(entity);
    SkinModels models;
    models.shark = Template("Tiger", [](SceneObject& shark) {
        // Dressing keeps only the height of this position: (7, 2, 7) becomes (0, 2, 4) under the
        // avatar.
        shark.SetLocalPosition({7, 2, 7});
        auto& parts = shark.Add<SharkSkinReferences>();
        parts.sharkMouth = shark.AddChild("mouth").Add<ObservableCollider>();
        parts.sharkBody = shark.AddChild("body").Add<ObservableCollider>();
        parts.foamTrail = shark.Add<Trail>();
    });
    models.boats = Template("Red", [](SceneObject& boats) {
        auto& parts = boats.Add<BoatSkinReferences>();
        parts.boatBody = boats.Add<ObservableCollider>();
        parts.baseBoat = boats.AddChild("one");
        parts.secondBoat = boats.AddChild("two");
        parts.thirdBoat = boats.AddChild("three");
    });
    GameLogic::InitializePlayerBehavior(models, avatar);

    ASSERT_TRUE(avatar.shark && avatar.ships);
    EXPECT_EQ(avatar.shark->Parent(), &avatar.Object());
    EXPECT_EQ(avatar.shark->LocalPosition(), (Vec3{0, 2, 4}));
    EXPECT_EQ(avatar.secondBoat->name, "two");
    EXPECT_TRUE(avatar.sharkFoamTrail);
    // The templates leave these events without handlers, so anything found here was wired by the
    // dressing.
    EXPECT_FALSE(avatar.sharkMouth->OnTrigEnter.IsEmpty());
    EXPECT_FALSE(avatar.sharkBody->OnTrigEnter.IsEmpty());
    EXPECT_FALSE(avatar.boatBody->OnTrigEnter.IsEmpty());
}

// The colour that this device's player chose dresses every avatar's shark here but a bot's; the skin's own template
// keeps its colours.
TEST_F(AvatarRoom, ThePlayersChosenColourDressesEverySharkButABots) {
    StartAlone();
    const Color chosen{0.9f, 0.1f, 0.6f, 1};
    const Color own{0.2f, 0.3f, 0.4f, 1};
    // The template and its instances share this one material through the pointer. Recolouring an
    // avatar therefore has to work on a copy, which the last line of the test checks.
    auto material = std::make_shared<Material>();
    material->palette.fill(own);
    SkinModels models;
    models.shark = Template("Tiger", [material](SceneObject& shark) {
        shark.Add<SharkSkinReferences>();
        shark.AddChild("body").Add<MeshRenderer>(nullptr, material);
    });
    models.boats = Template("Red", [](SceneObject& boats) { boats.Add<BoatSkinReferences>(); });
    // Two colours replace the first two palette entries; the third keeps the skin's own.
    models.colorSwap = {chosen, chosen};

    const auto sharkColours = [](const PlayerBehavior& avatar) {
        return avatar.shark->FindInChildren<MeshRenderer>()->material->palette;
    };
    // The player comes first on purpose of order: if its colours leaked into the shared material,
    // the bot dressed next would show them.
    for (const bool isBot : {false, true}) {
        SCOPED_TRACE(isBot ? "bot" : "player");
        PlayerBehavior& avatar = Avatar(Host().Instantiate(NetTemplateIds::Player));
        avatar.isBot = isBot;
        GameLogic::InitializePlayerBehavior(models, avatar);
        const auto palette = sharkColours(avatar);
        EXPECT_EQ(palette[0], isBot ? own : chosen);
        EXPECT_EQ(palette[1], isBot ? own : chosen);
        EXPECT_EQ(palette[2], own);
    }
    EXPECT_EQ(material->palette[0], own);
}

TEST_F(AvatarRoom, TheNewMordaxChangesTheMoodOnlyForTheOneWhoBecameIt) {
    StartAlone();
    auto& refs = SceneObject::Create("Refs").Add<SceneReferences>();
    auto& light = SceneObject::Create("Light").Add<Lighting>();
    refs.MoodLight = SceneObject::Create("Mood").AddWith<MoodChanger>([&](MoodChanger& mood) {
        // The two moods differ in fog density, so the light alone tells which was applied: 0.001
        // for a boat, 0.02 for Mordax.
        mood.lightsource = light;
        mood.boat.fogDensity = 0.001f;
        mood.mordax.fogDensity = 0.02f;
    });
    GameLogic::sceneRefs = refs;
    auto& data = SceneObject::Create("Data").Add<QuietMatchData>();
    GameLogic::gameData = data;
    NetEntity& mine = Host().Instantiate(NetTemplateIds::Player);
    NetEntity& other = Host().Instantiate(NetTemplateIds::Player);
    // Marks which of the two avatars is this device's own; the mood depends on it.
    data.myPlayer = mine;
    auto& owner = SceneObject::Create("Callbacks").Add<Rulings>();

    auto& selection = Host().CreateEvent<ServerSharkSelection>();
    selection.EntityToTransform = &other;
    selection.Size = 20;
    EXPECT_EQ(GameLogic::SwitchToMordax(selection, owner), &Avatar(other));
    EXPECT_FLOAT_EQ(light.fogDensity, 0.001f);
    // While another is Mordax, this device's avatar holds a reference to it. The reference is
    // cleared below, once the avatar takes the role itself.
    EXPECT_EQ(Avatar(mine).CurrentMordax.Get(), &other.Object());
    EXPECT_TRUE(IsShown(Avatar(other).shark));
    EXPECT_FALSE(IsShown(Avatar(other).ships));
    EXPECT_EQ(Avatar(other).shark->LocalScale(), Vec3::one * 20.0f);

    selection.EntityToTransform = &mine;
    GameLogic::SwitchToMordax(selection, owner);
    EXPECT_FLOAT_EQ(light.fogDensity, 0.02f);
    EXPECT_FALSE(Avatar(mine).CurrentMordax);

    // A selection without an entity gives a null result instead of an avatar, so callers have to
    // check it.
    selection.EntityToTransform = nullptr;
    EXPECT_EQ(GameLogic::SwitchToMordax(selection, owner), nullptr);
}

// The host's HUD is the canvas of every avatar that the host owns; the respawn digits on it count for its own only.
TEST_F(AvatarRoom, TheHostsRespawnDigitsAreItsOwnAvatarsOnly) {
    ASSERT_NO_FATAL_FAILURE(Open(1));
    SceneObject::Create("Rulings").AddWith<Rulings>([&](Rulings& made) {
        made.session = &Host();
        made.config = config;
    });
    MatchHud& hud = AddMatchHud(SceneObject::Create("Menu"));
    NetEntity& guests = GuestAvatar();
    NetEntity& own = Host().Instantiate(NetTemplateIds::Player);
    own.TakeControl();
    Step(2);
    const auto knockOut = [&](NetEntity& entity) {
        // Both avatars share the one HUD, so the canvas cannot tell them apart; only who steers
        // them can.
        Avatar(entity).playerCanvas = hud;
        auto& event = Host().CreateEvent<ServerDisablePlayer>();
        event.EntityToDisable = &entity;
        event.Send();
        Step(2);
    };
    // The guest's avatar goes first, while the text is blank. In the other order, digits from the
    // host's own knock-out would hide whether the guest's wrote any.
    hud.respawnTimer->text = "";
    knockOut(guests);
    EXPECT_EQ(hud.respawnTimer->text, "");
    knockOut(own);
    EXPECT_EQ(hud.respawnTimer->text, "3");
}
