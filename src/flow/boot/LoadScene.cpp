#include "flow/boot/LoadScene.h"

#include "meta/progress/PlayerLoadout.h"
#include "platform/replication/Session.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

void LoadScene::ButtonLoad() {
    Scenes::Load(sceneName);
}

void LoadScene::OnStart() {
    if (isTimed)
        Start(LoadWhenDue());
}

Routine LoadScene::LoadWhenDue() {
    co_await Seconds(loadTime);
    // A match's session has to be over before a load can leave it behind.
    co_await Until{[] { return !Session::Main().IsRunning(); }};

    StoredSettings& stored = Engine::Get<StoredSettings>();
    const bool hasLoggedIn = stored.HasKey("CompletedFirstLogin");
    if (hasLoggedIn || stored.HasKey("StageOnboardingComplete")) {
        // Someone who has logged in before has been through both onboardings already.
        if (hasLoggedIn) {
            stored.Set("LobbyOnboardingComplete", 0);
            stored.Set("StageOnboardingComplete", 0);
        }
        Scenes::Load(sceneName);
        co_return;
    }

    if (loadoutConfig) {
        loadoutConfig->sharkSkin = SharkSkinType::Mordax;
        loadoutConfig->map = StageType::Corvale_Onboarding;
    }
    Scenes::Load(onboardingScene);
}
