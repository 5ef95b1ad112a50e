/*
 * Joins the base path and the screen's class into a resource path, puts that picture into the
 * holder, and later takes it out again. Load uses the class that SetDevicePrefix last measured, so
 * a screen that has changed shape since then still gets the picture of the earlier class.
 */
#include "ui/display/BackgroundImageLoader.h"

#include "core/ui/SpriteUtilities.h"
#include "platform/render/Resources.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ImageWidget.h"

void BackgroundImageLoader::OnStart() {
    SetDevicePrefix();
    if (loadOnStart)
        Load();
}

void BackgroundImageLoader::OnDisable() {
    if (unloadOnDisable)
        Unload();
}

void BackgroundImageLoader::SetDevicePrefix() {
    devicePostfix = ResolutionManager::CurrentAspectRatio();
}

void BackgroundImageLoader::Load() {
    loadedPath = fmt::format("{}{}", baseResourcesPath, devicePostfix);
    currentScreen =
        isTexture ? SpriteUtilities::CreateSpriteFromResources(loadedPath) : Resources::LoadSprite(loadedPath);
    screenHolder->sprite = currentScreen;
}

void BackgroundImageLoader::Unload() {
    // The holder may already have gone, when both end together.
    if (screenHolder)
        screenHolder->sprite = {};
    // A picture made from a texture did not come from LoadSprite, so it is not released by path.
    // An empty path means that Load has not run.
    if (!isTexture && !loadedPath.empty())
        Resources::Release(loadedPath);
    currentScreen = {};
}

void BackgroundImageLoader::UnloadDelayed(float delay) {
    if (!Object().IsActive())
        Object().SetActive(true);
    StartAfter(delay, {this, [this] { Unload(); }});
}
