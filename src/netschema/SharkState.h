#pragma once

#include "platform/replication/NetFactory.h"

// The opening shark, which the host owns and nobody steers.
class SharkState final : public NetState {
public:
    static constexpr NetTypeId typeId = 18;
    static constexpr std::string_view typeKey = "95da4b29a132d9448dfa92e01fb528b1";
    static constexpr std::string_view typeName = "SharkState";
    static constexpr NetKind kind = NetKind::State;

    TransformProperty SharkTransform;
    Property<int32_t> Health; // Hits left.
    Property<float> XDIR;
    Property<float> YDIR; // Never written.

    // Called here when the trigger fires. Setting one sends nothing.
    Action& OnDIED() { return DIED.callback; }
    Action& OnATTACK() { return ATTACK.callback; }
    Action& OnDASH() { return DASH.callback; }

    static void Describe(Layout<SharkState>& layout);

private:
    // Fired by the owner's own animator and read back from it, so they have no raise of their own.
    Trigger DIED;
    Trigger ATTACK;
    Trigger DASH;
};

using ISharkState = SharkState;
