/*
 * Registers a scene for each StageType but None; the stage's template is asked for only when that
 * scene is built.
 */
#include "content/scenes/StageScenes.h"

#include "content/templates/Stages.h"
#include "platform/scene/Scenes.h"

void RegisterStageScenes() {
    for (const StageType stage : EnumValues<StageType>())
        if (stage != StageType::None)
            Scenes::Register(Stages::SceneName(stage), [stage](Scene& scene) { scene.Add(Stages::Of(stage)); });
}
