#pragma once

#include "platform/base/Resettable.h"
#include "platform/scene/Component.h"

// Remembers, for the rest of the game, that the player has just consented, so that the next login can report it.
class GDPRAcceptance : public Component {
public:
    // Read and cleared by the first login that succeeds after it is set.
    static inline Resettable<bool> Accepted;

    // For the consent screen's button.
    void AcceptedGDPR() { Accepted = true; }
};
