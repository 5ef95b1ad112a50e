#pragma once

#include "platform/replication/NetFactory.h"

// The bonus boat, which the host owns and nobody steers.
class BonusBoatState final : public NetState {
public:
    static constexpr NetTypeId typeId = 19;
    static constexpr std::string_view typeKey = "518732624915a14c980410c8f33b7980";
    static constexpr std::string_view typeName = "BonusBoatState";
    static constexpr NetKind kind = NetKind::State;

    TransformProperty Transform;

    static void Describe(Layout<BonusBoatState>& layout);
};

using IBonusBoatState = BonusBoatState;
