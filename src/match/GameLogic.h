#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Resettable.h"

#include <vector>

class GameDataEventListener;
class SceneObject;
class SceneReferences;

// The match's process-wide state and operations.
class GameLogic {
public:
    // Whether leaving the match that is under way shows an interstitial. A rewarded video watched in it clears this.
    static inline Resettable<bool> showInterstitialAd;
    // The match-state entity's behaviour, once it is there.
    static inline Handle<GameDataEventListener> gameData;
    // The match scene's shared objects, handed over by the launcher when it wakes.
    static inline Handle<SceneReferences> sceneRefs;
    // The players' name tags, which leaving the match removes.
    static inline Resettable<std::vector<Handle<SceneObject>>> infoDisplays;
};
