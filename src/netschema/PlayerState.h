#pragma once

#include "netschema/GameState.h"

// Every match avatar, boat or Mordax. The host owns it; the device whose player steers it controls it.
class PlayerState final : public NetState {
public:
    static constexpr NetTypeId typeId = 20;
    static constexpr std::string_view typeKey = "247b94b2b3cd824ba671ed22692d9dcc";
    static constexpr std::string_view typeName = "PlayerState";
    static constexpr NetKind kind = NetKind::State;

    // Position on the water (x and z) and heading (yaw) alone: a copy reads 0 for height, pitch and roll.
    TransformProperty PlayerTransform;
    ::PlayerInfo PlayerInfo;
    // Raised by the owner or the controller, firing the animator trigger of the same name there; only the owner's
    // raises reach the other peers.
    Trigger DIED;
    Trigger ATTACK;
    // The turn blend, eased by the controlling device toward the steering; drives the animator parameter.
    Property<float> XDIR;
    Property<float> YDIR; // Never written.
    Property<bool> CanMove;

    Action& OnDIED() { return DIED.callback; }
    Action& OnATTACK() { return ATTACK.callback; }

    static void Describe(Layout<PlayerState>& layout);
};

using IPlayerState = PlayerState;
