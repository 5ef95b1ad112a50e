/*
 * Builds the match HUD over a small sea scene at several window sizes and puts it into the main
 * moments of a match: play as a boat, play as the shark, the start and the finish. The constructor
 * prepares the scene, the HUD and a filled game state; each test then sets its moment up, lets the
 * animations run, optionally saves a picture and checks the texts. The play and start tests also
 * probe the screen for anything but a button that would take the pointer.
 */
#include "content/screens/MatchHud.h"
#include "content/models/BoatModels.h"
#include "content/models/SharkModels.h"
#include "core/settings/Prefs.h"
#include "flow/services/Service.h"
#include "meta/achievements/AchievementTracker.h"
#include "meta/progress/Progress.h"
#include "netschema/GameState.h"
#include "platform/animation/Animator.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Water.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/WidgetQueries.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"
#include "ui/match/hud/ActionButton.h"
#include "ui/match/hud/ActionSliderPanel.h"
#include "ui/match/hud/LeaderBoardView.h"
#include "ui/match/hud/MatchHud.h"
#include "ui/match/hud/UIGuidingArrow.h"

#include <cstdlib>

namespace {

struct Size {
    const char* name;
    int width, height;
};

const Size sizes[] = {
    {"Portrait", 540, 960}, {"Small", 405, 720}, {"Tall", 1080, 2340}, {"Tablet", 768, 1024}, {"Landscape", 1280, 720}};

// The HUD over a sea with a boat and a shark on it, at one screen size. Set MORDAX_HUD_SHOTS to a folder to keep a
// picture of each moment.
class MatchHudOn : public EngineTest, public testing::WithParamInterface<Size> {
protected:
    // The screen size comes first, so that all that follows is laid out for it. The boat, shark
    // and arc pointers refer to objects of the scene and do not own them.
    MatchHudOn() {
        Engine::Get<Screen>().width = GetParam().width;
        Engine::Get<Screen>().height = GetParam().height;
        SceneObject::Create("sea").Add<Water>();
        SceneObject& eye = SceneObject::Create("camera");
        eye.tag = Camera::mainTag;
        eye.SetPosition({0, 100, -60});
        eye.SetRotation(Quat::Euler(57, 0, 0));
        eye.Add<Camera>().fieldOfView = 80;

        const BoatLook& boatLook = BoatLooks().front();
        boat = &SceneObject::Create("boat");
        boat->SetPosition({0, 0, 8});
        boat->Add<MeshRenderer>(MakeBoatModel(boatLook, 1).mesh, MakeBoatMaterial(boatLook));
        const SharkLook& sharkLook = SharkLooks().front();
        shark = &SceneObject::Create("shark");
        shark->SetPosition({-200, 0, 60});
        shark->SetLocalScale(24);
        shark->Add<MeshRenderer>(MakeSharkMesh(sharkLook), MakeSharkMaterial(sharkLook));

        // Switched on before the HUD is made, so that the HUD finds the setting already in place.
        Prefs::SetBool(ActionButton::settingKey, true);
        hud = &AddMatchHud(SceneObject::Create("menu"));
        hud->ShowMatchHUD();
        // The arc is turned 90 degrees about x to lie flat on the water, at height 0 under the
        // boat.
        arc = &ActionArcTemplate().Instantiate({boat->Position().x, 0, boat->Position().z}, Quat::Euler(90, 0, 0));
        hud->action->actionSlider = arc->Get<ActionSliderPanel>();
        // Answers yes at each call, so the HUD treats the avatar as the one played here.
        hud->action->owner.isControlledHere = [] { return true; };
        arc->Get<ActionSliderPanel>().SetTarget(*boat);
        Step();

        // The unique pointer owns the state, and the plain pointer beside it is only a typed view
        // that lives as long. The cast is unchecked and relies on the factory making a GameState.
        made = TypeFactory<GameState>::Instance().Create();
        state = static_cast<GameState*>(made.get());
        // One name and one colour for each seat, so the number of seats may not exceed eight. The
        // empty nickname in seat 1 leaves only Player_2 to show for that player.
        const char* names[] = {"Rusty", "", "Marlin", "Skipper", "Coral", "Bosun", "Finn", "Gale"};
        const uint32_t colors[] = {0xFF5252, 0x40C4FF, 0x69F0AE, 0xFFD740, 0xE040FB, 0xFF9100, 0x18FFFF, 0xB2FF59};
        for (size_t seat = 0; seat < GameState::seats; ++seat) {
            PlayerInfo& player = state->PlayerScores[seat];
            player.PlayerName = fmt::format("Player_{}", seat + 1);
            player.PlayerNickname = names[seat];
            // Scores fall by 110 a seat: 900, 790, 680 and so on, which gives seat 5 its 350. The
            // sum is unsigned before the cast, so it would wrap below zero from seat 9 on.
            player.PlayerScore = static_cast<int>(900 - 110 * seat);
            player.PlayerColor = Color::Hex(colors[seat]);
        }
        state->PlayerScores[1].IsShark = true;
    }

    // Does nothing unless the folder is set, so an ordinary run never asks for the renderer and
    // needs no OpenGL. The video driver is chosen before the renderer's first use.
    void Shoot(const char* moment) {
        const char* folder = std::getenv("MORDAX_HUD_SHOTS");
        if (!folder)
            return;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Engine::Get<Renderer>().Capture()->SavePng(fmt::format("{}/{}-{}.png", folder, moment, GetParam().name));
    }

    // Every visible text fits its rectangle and the screen, at a size that can be read. The pointer is left out: it has
    // no words, and it leans over the screen's edge on purpose.
    void ExpectTextsReadable() {
        const Rect whole{{}, Engine::Get<Screen>().Size()};
        // Dereferenced unchecked, so the HUD must contain an object of this name even when the
        // pointer is not shown.
        const SceneObject& pointer = *hud->Object().FindChild("offScreenPointer");
        for (const SceneObject* object : WidgetQueries::Visible()) {
            const auto* text = object->Find<TextWidget>();
            if (!text || !text->IsEnabled() || text->text.empty() || object->IsWithin(pointer) ||
                !object->IsWithin(hud->Object()))
                continue;
            SCOPED_TRACE(object->Path());
            const WidgetRect& rect = text->Rectangle();
            const Rect area = rect.Area();
            const Rect bounds{*rect.LocalToScreen(area.min), *rect.LocalToScreen(area.max)};
            EXPECT_TRUE(whole.Grown(1).Intersection(bounds) == bounds) << "inside the screen";
            EXPECT_LE(text->TextSize().x, rect.Size().x + 0.01f);
            // The fitted size is in canvas units, and the scale turns it into the size on the
            // screen: 22 units at a scale of 0.5 just pass with 11.
            EXPECT_GE(text->FittedSize() * Canvas::ScreenScale(), 11);
        }
    }

    // Only buttons take the pointer, so that the joystick below the HUD works everywhere else.
    void ExpectOnlyButtonsTakeThePointer() {
        const Vec2 size = Engine::Get<Screen>().Size();
        // Probes a grid of 23 by 37 points that starts 5 in from the edge; at 540 by 960 they lie
        // about 23 and 26 apart. A hit on a button's caption or picture counts as the button,
        // because the search goes up through the parents.
        for (float x = 5; x < size.x; x += size.x / 23)
            for (float y = 5; y < size.y; y += size.y / 37)
                if (SceneObject* hit = Engine::Get<Widgets>().HitAt({x, y}))
                    EXPECT_NE(hit->FindInParents<Button>(), nullptr) << hit->Path() << " at " << x << ", " << y;
    }

    SceneObject* boat = nullptr;
    SceneObject* shark = nullptr;
    SceneObject* arc = nullptr;
    MatchHud* hud = nullptr;
    std::unique_ptr<NetObject> made;
    GameState* state = nullptr;
};

TEST_P(MatchHudOn, PlayAsABoatShowsTheClockStandingsPointerAndMeter) {
    hud->timerText->text = "1:23";
    hud->leaderboardPanel->ShowStandings(*state);
    // The same player as seat 5 of the state, with the same score of 350. The standings are filled
    // before this, since the next call hides the own row if they already list that player.
    hud->leaderboardPanel->ShowOwnRow("Player_6", "Bosun", 350, Color::Hex(0xFF9100));
    hud->leaderboardPanel->HideOwnRowIfListed();
    hud->action->AddBoatActionPoints(60);
    // The shark was placed far to the left of the boat, which gives the pointer something off the
    // screen to point at.
    OffScreenPointerOf(*hud).SetTarget(*shark);
    hud->StartScoreUp(1, 25);
    hud->StartAnimation(UiEvents::SizeUpBoat, 1.33f);
    RunFor(0.5);
    Shoot("boat");
    ExpectTextsReadable();
    ExpectOnlyButtonsTakeThePointer();
    EXPECT_TRUE(hud->leaderboardPanel->entries[3].PlayerName->Object().Parent()->IsActive());
}

TEST_P(MatchHudOn, PlayAsMordaxShowsTheDashAndTheChangeOfRole) {
    // The own avatar has just turned into Mordax.
    boat->SetActive(false);
    shark->SetPosition(boat->Position());
    shark->SetLocalScale(20);
    // The arc was tied to the boat in the constructor, so it has to be given the shark now that
    // the boat is inactive.
    arc->Get<ActionSliderPanel>().SetTarget(*shark);
    hud->action->ShowActionsOf(true);
    arc->Get<ActionSliderPanel>().ResetFill(true, 100);
    hud->StartAnimation(UiEvents::MordaxSelect, 2.5f);
    // Set by hand, so that the texts are checked and pictured with the blood partly showing.
    hud->blood->alpha = 0.4f;
    hud->leaderboardPanel->ShowStandings(*state);
    RunFor(0.6);
    Shoot("mordax");
    ExpectTextsReadable();
    ExpectOnlyButtonsTakeThePointer();
}

TEST_P(MatchHudOn, TheStartBannerAndCountdownFit) {
    // Letterbox, countdown, banner and finger hint are started together, so their texts are
    // checked while all of them are up.
    hud->StartAnimation(UiEvents::Letterbox, 0);
    hud->startTimerText->text = "3";
    hud->StartAnimation(UiEvents::StartTimer, 0);
    hud->StartAnimation(UiEvents::GameStart, 10);
    hud->StartAnimation(UiEvents::FingerDrag, 0);
    RunFor(0.5);
    Shoot("start");
    ExpectTextsReadable();
    ExpectOnlyButtonsTakeThePointer();
}

TEST_P(MatchHudOn, TheFinishBoardHoldsEveryPlayer) {
    SceneObject& services = SceneObject::Create("Services");
    // The services are handed over and the game data initialised before the experience is set and
    // the finish board is filled.
    Service::SetProgress(services.Add<Progress>());
    Service::SetAchievementTracker(services.Add<AchievementTracker>());
    Service::GetProgress()->InitializeGameData();
    Service::GetProgress()->Experience.Set(60);
    hud->StartAnimation(UiEvents::TimesUp, 0);
    hud->StartAnimation(UiEvents::RewardedAdToast, 0);
    const int experience[] = {100, 70, 50, 40, 30, 20, 15, 10};
    // Gives seat numbers in the order of their ranks. Each one indexes the scores, while the rank
    // itself picks the experience from the eight values above.
    const std::vector<int> ranked = LeaderBoardView::RankSeats(*state);
    for (size_t rank = 0; rank < ranked.size(); ++rank) {
        const PlayerInfo& player = state->PlayerScores[static_cast<size_t>(ranked[rank])];
        // The last argument is true for seat 5 alone, the player whose own row the boat test
        // shows.
        hud->AddPlayer(ShownName(player.PlayerNickname, player.PlayerName), player.PlayerScore, experience[rank],
                       player.PlayerColor, ranked[rank] == 5);
    }
    hud->UpdateRewardedAdUI(true, false, 0);
    // The lookup throws if the HUD has no holder for the event, which fails the test here.
    hud->animationHolders.at(UiEvents::FinishLeaderBoard)->Get<Animator>().SetTrigger("ToastLeaderboard");
    hud->animationHolders.at(UiEvents::MatchPlacement)->Get<Animator>().SetTrigger("ToastPlacement");
    hud->ShowContinueButton({});
    // Four seconds let the board and its toasts play out, so the buttons are tested where they
    // come to rest.
    RunFor(4);
    Shoot("finish");
    ExpectTextsReadable();
    EXPECT_EQ(hud->finishRows->ChildCount(), 8);
    // An assertion that ends the test, because the next line dereferences the same lookup.
    ASSERT_NE(WidgetQueries::FindVisible("continueButton"), nullptr);
    EXPECT_TRUE(WidgetQueries::ReachablePoint(*WidgetQueries::FindVisible("continueButton")));
    EXPECT_TRUE(WidgetQueries::ReachablePoint(*WidgetQueries::FindVisible("showAdButton")));
    EXPECT_EQ(hud->rewardedAdReferences.rewardHolder->Object().ChildCount(), 1); // The next reward's model.
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchHudOn, testing::ValuesIn(sizes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
