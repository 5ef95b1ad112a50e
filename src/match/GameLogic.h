#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Resettable.h"

class SceneReferences;

// The match's process-wide state and operations.
class GameLogic {
public:
    // The shared objects of the scene that holds the match; missing outside a match.
    static inline Handle<SceneReferences> sceneRefs;
    // Whether leaving the match that is under way shows an interstitial. A rewarded video watched in it clears this.
    static inline Resettable<bool> showInterstitialAd;
};
