#pragma once

#include "platform/base/Describe.h"

// What a bite, a radar or a hunter takes something for.
enum class PickupType {
    Static = 0, // Fixed: buildings, piers and the like, which count toward the stage's destruction.
    Human = 1,  // A swimmer.
    Hunter = 2, // A boat that hunts the shark.
    Shark = 3,  // The player's shark.
    Boat = 4,   // Any other boat.
};
DESCRIBE_ENUM(PickupType, Static, Human, Hunter, Shark, Boat)

// Whatever the player steers in a run. Radars list it apart from the pickups.
class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual PickupType Type() const = 0;

protected:
    IPlayer() = default;
    IPlayer(const IPlayer&) = default;
    IPlayer& operator=(const IPlayer&) = default;
};
