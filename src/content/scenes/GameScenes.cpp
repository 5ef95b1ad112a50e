#include "content/scenes/GameScenes.h"

#include "content/scenes/BootScene.h"
#include "platform/scene/Scenes.h"

void RegisterGameScenes() {
    Scenes::Register(bootScene, BuildBootScene);
}
