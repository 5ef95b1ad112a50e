/*
 * Ties scene names to the functions that build them; the names must match those that loaders ask
 * for, such as "Menu" in the legal notice.
 */
#include "content/scenes/GameScenes.h"

#include "content/scenes/BootScene.h"
#include "content/scenes/LegalNoticeScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/MordaxModeScene.h"
#include "content/scenes/StageScenes.h"
#include "flow/lobby/Lobby.h"
#include "platform/scene/Scenes.h"

void RegisterGameScenes() {
    Scenes::Register(bootScene, BuildBootScene);
    Scenes::Register("LegalNotice", BuildLegalNoticeScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register(std::string(Lobby::mordaxModeScene), BuildMordaxModeScene);
    RegisterStageScenes();
}
