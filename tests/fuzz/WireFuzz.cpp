// Reads the fuzzer's bytes the ways the wire does: as a message of items, as a value of each property kind that the
// schema may describe, and as the game's own connection tokens. Whatever reads must write back and read again as the
// same, and whatever cannot be read must fail cleanly.

#include "netschema/ConnectionTokens.h"
#include "platform/replication/Wire.h"

#include <cmath>
#include <cstdlib>
#include <span>

namespace {

std::vector<PropertySettings> EveryKind() {
    std::vector<PropertySettings> kinds;
    for (const PropertyKind kind :
         {PropertyKind::Float, PropertyKind::Integer, PropertyKind::Bool, PropertyKind::String, PropertyKind::Color,
          PropertyKind::Vector, PropertyKind::Quaternion, PropertyKind::Transform, PropertyKind::Trigger,
          PropertyKind::Entity})
        kinds.push_back({.kind = kind});
    // The shapes that the game's schema uses as well: a position on the sea and a heading.
    kinds.push_back(PropertySettings{.kind = PropertyKind::Vector}.Position(Axes::x | Axes::z));
    kinds.push_back(
        PropertySettings{.kind = PropertyKind::Transform}.Position(Axes::x | Axes::z).EulerRotation(Axes::y));
    kinds.push_back(PropertySettings{.kind = PropertyKind::Quaternion}.EulerRotation(Axes::all));
    return kinds;
}

// Rotations come back from their smallest parts, so only the second trip need be exact, and then only as a turn: a
// rotation and its negative are the same one.
bool IsRotated(PropertyKind kind) {
    return kind == PropertyKind::Quaternion || kind == PropertyKind::Transform;
}

bool IsSameTurn(const PropertyValue& before, const PropertyValue& after) {
    const auto turn = [](const PropertyValue& value) {
        const auto* transform = std::get_if<TransformValue>(&value);
        return transform ? transform->rotation : std::get<Quat>(value);
    };
    const auto* transform = std::get_if<TransformValue>(&before);
    const Quat a = turn(before), b = turn(after);
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.99999f &&
           (!transform || transform->position == std::get<TransformValue>(after).position);
}

void CheckValue(const PropertySettings& settings, std::span<const uint8_t> bytes, bool zeroNonFinite) {
    BitReader packet(bytes);
    PropertyValue value;
    if (!ReadValue(packet, settings, value, zeroNonFinite))
        return;
    (void)ValueText(value);
    PropertyValue again = value;
    for (int trip = 0; trip < 2; ++trip) {
        BitWriter written;
        WriteValue(written, settings, again);
        if (written.BitCount() != ValueBits(settings, again))
            std::abort();
        BitReader back(written.Data());
        PropertyValue read;
        if (!ReadValue(back, settings, read))
            std::abort();
        if (IsRotated(settings.kind) ? trip == 1 && !IsSameTurn(again, read) : CountsAsChange(again, read))
            std::abort();
        again = std::move(read);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<PropertySettings> kinds = EveryKind();
    static const TokenRegistry tokens = [] {
        TokenRegistry made;
        RegisterConnectionTokens(made);
        return made;
    }();
    const std::span<const uint8_t> input(data, size);

    (void)ReadItems(input, [](Item item, BitReader& packet) {
        (void)ItemName(item);
        packet.SkipRest();
        return true;
    });
    Traffic traffic;
    traffic.Count(input);
    (void)traffic.Describe();

    if (!input.empty()) {
        const PropertySettings& settings = kinds[input[0] % kinds.size()];
        CheckValue(settings, input.subspan(1), (input[0] / kinds.size()) % 2 == 1);
    }

    // A room's token from the room list, and a guest's from its hello.
    if (const std::shared_ptr<ProtocolToken> token = tokens.FromBytes(input)) {
        const std::vector<uint8_t> written = tokens.ToBytes(token.get());
        const std::shared_ptr<ProtocolToken> again = tokens.FromBytes(written);
        if (!again || tokens.ToBytes(again.get()) != written)
            std::abort();
    }
    BitReader packet(input);
    (void)tokens.Read(packet);
    return 0;
}
