#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "ui/display/ResolutionManager.h"

#include <string>
#include <vector>

class ImageWidget;

// Shows the background picture made for the shape of the screen, and lets it go again when it is no longer needed,
// since full-screen pictures are large.
class BackgroundImageLoader : public Component {
public:
    // Which screens a picture was made for. Notes for whoever makes the pictures: the game reads none of it.
    struct ResolutionForPostfix {
        AspectRatio postfix = AspectRatio::_16x9;
        bool setAsDefault = false;
        std::vector<int> screenWidths;
    };

    bool loadOnStart = false;
    bool unloadOnDisable = false;
    bool isTexture = false;        // The picture is a plain texture rather than a sprite.
    std::string baseResourcesPath; // The class's name follows it: "Backgrounds/Lobby" gives "Backgrounds/Lobby_16x9".
    Handle<ImageWidget> screenHolder;
    AspectRatio devicePostfix = AspectRatio::_16x9; // Measured as it starts.
    Sprite currentScreen;                           // None while nothing is loaded, or the picture was missing.
    std::vector<ResolutionForPostfix> resolutionsForPostfix;

    void Load();
    void Unload();
    // Shows the object if need be, and lets the picture go after that many seconds of game time.
    void UnloadDelayed(float delay);
    void SetDevicePrefix();

    void OnStart() override;
    void OnDisable() override;

private:
    std::string loadedPath;
};
