#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/replication/NetIds.h"
#include "platform/replication/PropertySettings.h"

#include <string>
#include <variant>

struct TransformValue {
    Vec3 position;
    Quat rotation;
    bool operator==(const TransformValue&) const = default;
};

// A trigger is the count of its raises; each rise fires it once where it arrives.
struct TriggerCount {
    uint32_t raises = 0;
    bool operator==(const TriggerCount&) const = default;
};

struct EntityRef {
    NetworkId id = 0;
    bool operator==(const EntityRef&) const = default;
};

// One value of a property, in the order of PropertyKind.
using PropertyValue =
    std::variant<float, int32_t, bool, std::string, Color, Vec3, Quat, TransformValue, TriggerCount, EntityRef>;

PropertyValue DefaultValue(PropertyKind kind);

// The schema's change tests: floats by inequality (so NaN always counts), texts by their bytes, vectors, colours and
// quaternions within a small tolerance.
bool CountsAsChange(const PropertyValue& before, const PropertyValue& after);

// For logs and event texts.
std::string ValueText(const PropertyValue& value);
