#pragma once

#include "content/scenes/GameStart.h"
#include "core/settings/Prefs.h"
#include "match/GameDataEventListener.h"
#include "match/GameLogic.h"
#include "match/PlayerBehavior.h"
#include "platform/base/DateTime.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/WidgetQueries.h"
#include "support/EngineTest.h"

// A quick match in the real "Menu", started from the lobby's buttons and played through the engine's input queue as
// the window would feed it: the mouse as touch 0, the keyboard and a gamepad.
class MenuQuickPlay : public EngineTest {
protected:
    MenuQuickPlay() { Boot(); }

    // The game afresh, as a player who has given consent starts it, up to the menu; `ads` is the setting of that
    // name.
    void Boot(std::string ads = "rewarded") {
        Restart();
        Engine::Get<Screen>().width = 540;
        Engine::Get<Screen>().height = 960;
        StartGame({.settings = {{"ads", std::move(ads)}}});
        Prefs::SetBool("Consented", true);
        // Past the lobby's walkthrough and with the day's login reward taken, both of which would cover its buttons.
        Prefs::SetInt("LobbyOnboardingComplete", 0);
        Prefs::SetDate("DailyRewardCollectedStamp", DateTime::Now());
        ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Menu"); }));
    }

    Input& Keys() { return Engine::Get<Input>(); }

    static bool IsVisible(std::string_view name) { return WidgetQueries::FindVisible(name) != nullptr; }

    void Tap(std::string_view name) {
        SceneObject* widget = WidgetQueries::FindVisible(name);
        ASSERT_TRUE(widget) << name;
        const std::optional<Vec2> at = WidgetQueries::ReachablePoint(*widget);
        ASSERT_TRUE(at) << name << " is covered";
        Press(*at);
    }

    void Press(Vec2 at) {
        Keys().QueueTap(at);
        while (!Keys().IsQueueEmpty())
            Step();
        Step();
    }

    // From the lobby to the start-boost offer, or to the match when there is no video to offer.
    void StartFromLobby(std::string_view modeButton) {
        ASSERT_TRUE(RunUntil([&] { return IsVisible(modeButton); }));
        Tap(modeButton);
        Tap("playButton");
        ASSERT_TRUE(RunUntil([&] { return IsVisible("singlePlayerNoStartBoostButton") || Self(); }));
    }

    // From the lobby to the moment the own avatar may move, without the start boost.
    void Play(std::string_view modeButton) {
        StartFromLobby(modeButton);
        if (IsVisible("singlePlayerNoStartBoostButton"))
            Tap("singlePlayerNoStartBoostButton");
        ASSERT_TRUE(RunUntil([&] { return Self() && Self()->State().CanMove; }, 15));
    }

    // The avatar that this device steers, once it is in the match.
    static PlayerBehavior* Self() {
        GameDataEventListener* data = GameLogic::gameData.Get();
        PlayerBehavior* self = data ? GameLogic::FindPlayer(data->myPlayer.Get()) : nullptr;
        return self && self->Entity().IsAttached() ? self : nullptr;
    }
};
