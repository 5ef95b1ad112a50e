#include "content/scenes/GameScenes.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/LegalNoticeScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/StageScenes.h"
#include "platform/scene/Scenes.h"

void RegisterGameScenes() {
    Scenes::Register(bootScene, BuildBootScene);
    Scenes::Register("LegalNotice", BuildLegalNoticeScene);
    Scenes::Register("Menu", BuildMenuScene);
    RegisterStageScenes();
}
