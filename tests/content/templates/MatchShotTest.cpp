/*
 * Renders whole match scenes and checks them by triangle count and by the colour of chosen pixels.
 * The fixture brings up the renderer, a portrait screen, the layers, the registered entities and a
 * following camera, and then starts a host without guests. A test places its objects, steps until
 * the camera and the followers have settled, captures a picture and looks up world positions in
 * it. Where no renderer can be had, the tests are skipped.
 */
#include "content/templates/Arenas.h"
#include "content/templates/MatchCamera.h"
#include "content/templates/MatchEntities.h"
#include "content/templates/MatchLayers.h"
#include "content/templates/SkinTemplates.h"
#include "content/templates/SwimmerTemplates.h"
#include "content/templates/WreckTemplates.h"
#include "match/AvatarRoom.h"
#include "match/GameLogic.h"
#include "match/openingshark/SharkTargetBehavior.h"
#include "platform/device/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "ui/match/FollowCam.h"

#include <filesystem>

namespace {

// A match as its camera sees it near the shore: an avatar, a swimmer, the bonus boat and the opening shark in an
// arena, drawn by the real renderer. Set MORDAX_CONTENT_SHOTS to a folder to keep the pictures.
class MatchContentShots : public AvatarRoom {
protected:
    void SetUp() override {
        // Has to be set before the renderer is first asked for, so that drawing needs no display.
        // The last argument replaces a value that is already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            renderer = &Engine::Get<Renderer>();
        } catch (const std::exception& error) {
            // Failing to create the renderer counts as a missing ability of the machine, not as a
            // failed test.
            GTEST_SKIP() << "No OpenGL ES 3 here: " << error.what();
        }
        Engine::Get<Screen>().width = 540;
        Engine::Get<Screen>().height = 960;
        Physics::SetLayerTable(MatchLayers::Table());
        MatchEntities::Register();
        SceneObject& camera = SceneObject::Create("MatchCamera");
        // The tag marks this camera as the main one, which At() relies on to turn world positions
        // into pixels.
        camera.tag = Camera::mainTag;
        camera.Add<Camera>().fieldOfView = 80;
        followCam = &AddFollowCam(camera);
        StartAlone();
    }

    // Makes a player entity on the host and fits it with both a shark and a boat skin. The shark
    // is then hidden, so the avatar shows as a boat until a test switches the two.
    PlayerBehavior& DressedAvatar(Vec3 at) {
        NetEntity& entity = Host().Instantiate(NetTemplateIds::Player, nullptr, at);
        PlayerBehavior& avatar = Avatar(entity);
        GameLogic::InitializePlayerBehavior(
            {SkinTemplates::Named("models/sharks/Mordax"), SkinTemplates::Named("models/boats/RedFishingBoat"), {}, {}},
            avatar);
        avatar.shark->SetActive(false);
        return avatar;
    }

    // Returns the picture in every case and writes it to disk only when the folder variable is
    // set.
    std::shared_ptr<Texture> Shoot(const std::string& name) {
        auto picture = renderer->Capture();
        if (const char* folder = std::getenv("MORDAX_CONTENT_SHOTS"))
            picture->SavePng(std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    // The colour at the pixel nearest to where a world position is seen. It uses the camera as it
    // stands now, so it must be called before the camera moves on from the captured picture, and
    // with a point that lies in view.
    static Color At(const Texture& picture, Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreen(world);
        return picture.At(RoundToInt(screen.x), RoundToInt(screen.y)).ToColor();
    }

    // Borrowed from the engine, and null until SetUp has got hold of it.
    Renderer* renderer = nullptr;
    FollowCam* followCam = nullptr;
};

TEST_F(MatchContentShots, EachArenaShowsItsShoreBehindTheMatch) {
    for (size_t index = 0; index < Arenas::Paths().size(); ++index) {
        const std::string& path = Arenas::Paths()[index];
        SCOPED_TRACE(path);
        SceneObject& level = Arenas::Named(path).Instantiate();
        const Vec3 spot{0, 0, 640};
        PlayerBehavior& avatar = DressedAvatar(spot);
        followCam->TargettoFollow(avatar.Object());
        avatar.State().PlayerInfo.PlayerColor = Color::Hex(0xFF5252);
        avatar.State().PlayerInfo.PlayerNickname = "Skipper";
        SceneObject& swimmer = SwimmerTemplates::All().back().Instantiate(spot + Vec3{-14, 0, 12});
        NetEntity& bonus = Host().Instantiate(NetTemplateIds::BonusBoat, nullptr, spot + Vec3{30, 0, -20});
        NetEntity& shark = Host().Instantiate(NetTemplateIds::SharkTarget);
        shark.Object().Get<SharkTargetBehavior>().SetScenario(SharkScenario::NormalPlay);
        Step(80);
        // Where the camera has caught up, so that it stands in view as it circles.
        shark.Object().SetPosition(spot + Vec3{-25, 0, -30});
        Step(10);

        // The arena's path without its folder serves as the name of the picture.
        const auto picture = Shoot(path.substr(Arenas::folder.size()));
        EXPECT_LT(renderer->LastFrame().triangles, 40000) << "the budget of what is in view";
        // The land beyond the wall shows in its own colours, not as sea.
        const Color land = At(*picture, {0, 5, Arenas::openWaterRadius + 60});
        // Compares hues rather than fixed colours. A sandy 0.8, 0.7, 0.5 gives 1.5 against 1.2 and
        // passes, while a sea blue of 0.1, 0.4, 0.6 gives 0.5 against 1.4 and fails.
        EXPECT_GT(land.r + land.g, 2 * land.b + 0.2f) << fmt::format("{} {} {}", land.r, land.g, land.b);
        // A spot beside the avatar, away from where the swimmer, the bonus boat and the shark were
        // put.
        const Color sea = At(*picture, avatar.Object().Position() + Vec3{22, 0, -8});
        EXPECT_GT(sea.b, sea.r) << fmt::format("{} {} {}", sea.r, sea.g, sea.b);

        // Clears the scene so that the next arena is drawn and counted without the objects of this
        // one.
        for (SceneObject* made : {&level, &avatar.Object(), &swimmer, &bonus.Object(), &shark.Object()})
            Destroy(made);
        Step();
    }
}

TEST_F(MatchContentShots, TheOwnBoatSteersByItsArrowPastTheLeaderAWreckAndMordax) {
    Arenas::Named(Arenas::Paths().front()).Instantiate();
    const Vec3 spot{-120, 0, 80};
    PlayerBehavior& own = DressedAvatar(spot);
    // Control is what sets this avatar apart from the others: its arrow and action meter are
    // expected further down.
    own.Entity().TakeControl();
    own.State().PlayerInfo.PlayerColor = Color::Hex(0x40C4FF);
    followCam->TargettoFollow(own.Object());

    PlayerBehavior& leader = DressedAvatar(spot + Vec3{-26, 0, 22});
    leader.State().PlayerInfo.PlayerColor = Color::Hex(0xFFD740);
    leader.State().PlayerInfo.PlayerNickname = "Marlin";

    // Mordax as it looks once it has turned: the shark on show at its first size, hurt.
    PlayerBehavior& mordax = DressedAvatar(spot + Vec3{34, 0, 30});
    mordax.State().PlayerInfo.PlayerColor = Color::Hex(0xFF5252);
    mordax.State().PlayerInfo.PlayerNickname = "Gull";
    mordax.State().PlayerInfo.IsShark = true;
    mordax.ships->SetActive(false);
    mordax.fisherman->SetActive(false);
    mordax.shark->SetActive(true);
    mordax.shark->SetLocalScale(20);
    // Turned far round on purpose, so that a name tag that took on its owner's rotation would be
    // plainly off in the last check.
    mordax.Object().SetRotation(Quat::Euler(0, -120, 0));

    SceneObject& wreck = WreckTemplates::Named("models/wrecks/BlueFishingBoat").Instantiate(spot + Vec3{18, 0, -22});
    Step(60);
    // Switched on by hand, as no score or hit in this scene would do it. The 30 steps that follow
    // give the crown time to reach its owner before the picture is taken.
    leader.crown->SetActive(true);
    mordax.healthBar->Object().SetActive(true);
    mordax.healthBar->SetValue(0.6f);
    Step(30);

    const auto picture = Shoot("own-boat");
    EXPECT_LT(renderer->LastFrame().triangles, 40000) << "the budget of what is in view";
    EXPECT_TRUE(own.arrowBase->IsActive()) << "the own boat shows where it steers";
    EXPECT_TRUE(own.actionSlider) << "and lays its action meter on the water";
    EXPECT_EQ(own.arrowBase->Parent(), nullptr);
    EXPECT_LT(Distance(leader.crown->Position(), leader.Object().Position() + MatchEntities::crownOffset), 0.01f)
        << "the crown follows its owner";
    // The crown's gold stands out against the sea.
    const Color gold = At(*picture, leader.crown->Position() + Vec3{0, 0.7f, 0});
    // Gold has much more red than blue, while the sea has more blue than red, so a crown that is
    // hidden or out of place fails here.
    EXPECT_GT(gold.r, gold.b + 0.2f) << fmt::format("{} {} {}", gold.r, gold.g, gold.b);
    EXPECT_TRUE(wreck.IsActive());
    // Mordax's tag left a turned avatar, and still reads square on.
    EXPECT_LT(Angle(mordax.infoDisplay->Forward(), Vec3::forward), 0.5f);
}

} // namespace
