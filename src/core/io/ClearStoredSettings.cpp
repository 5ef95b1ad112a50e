/*
 * On start, hooks the object's button, if it has one, so that a click first deletes the stored
 * settings and then loads sceneAfterReset.
 */
#include "core/io/ClearStoredSettings.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/Button.h"

void ClearStoredSettings::OnStart() {
    if (Button* button = Object().Find<Button>()) {
        button->clicked.Add(this, [this] {
            ResetPrefs();
            Scenes::Load(sceneAfterReset);
        });
    }
}

void ClearStoredSettings::ResetPrefs() {
    Engine::Get<StoredSettings>().DeleteAll();
}
