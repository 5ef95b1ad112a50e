#pragma once

#include "platform/base/Resettable.h"

// The match's process-wide state and operations.
class GameLogic {
public:
    // Whether leaving the match that is under way shows an interstitial. A rewarded video watched in it clears this.
    static inline Resettable<bool> showInterstitialAd;
};
