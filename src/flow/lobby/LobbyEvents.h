#pragma once

#include "core/events/StaticBus.h"
#include "meta/progress/SkinTypes.h"
#include "platform/base/Handle.h"

#include <memory>

class SceneObject;
struct Material;

// The lobby's bus. The lobby opens it afresh each time it wakes, so a screen that subscribes at its start hears only
// its own lobby; the subscribers of an earlier one simply get nothing more.
struct LobbyEvents : StaticBus<LobbyEvents> {
    // A timed boost was granted: its end is stored under its type followed by "BoostEnd".
    struct ActivateBoost {};
    // The lobby tutorial is done, so the contextual tips may show.
    struct ActivateReactiveOB {};
};

// What the skins screen tells the lobby and the colour-swap menu.
struct SkinSelectEvents {
    // The selection was saved; `mat` is the colour swap that the shark wears.
    struct SelectedSharkSkin {
        Handle<SceneObject> skin;
        std::shared_ptr<Material> mat;
    };
    // The shark carousel shows another skin, while it is dragged and when it stops.
    struct SkinInView {
        Handle<SceneObject> currSkin;
        SharkSkinType type = SharkSkinType::Mordax;
    };
    struct SkinsSelected {};
};

struct ColorSwapEvents {
    // The colour-swap menu's choice; `inInventory` says whether the player owns it.
    struct ColorChanged {
        std::shared_ptr<Material> mat;
        bool inInventory = false;
    };
};
