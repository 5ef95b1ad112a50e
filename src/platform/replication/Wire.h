#pragma once

#include "platform/replication/BitStream.h"
#include "platform/replication/PropertySettings.h"
#include "platform/replication/PropertyValue.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The library's own wire form, for the session's use. A transport message holds whole items, each a kind byte, its
// payload's length as a VarUInt (one byte below 128) and that many bytes of bit-packed payload.
//
// Values travel whole, apart from transforms, which are only ever looked at: their positions go in steps of 1/64 of a
// unit, far below what a player can see of a boat in an arena 1,440 units across, in as few bits as the number needs
// (22 for an axis at the arena's edge); Euler angles in steps of 360/65,536 degrees; a whole rotation as its three
// smallest parts in 15 bits each. Integers, entity ids and trigger counts go as VarUInts.
enum class Item : uint8_t {
    None = 0,
    Hello = 1, // Guest: protocol version, tick rate, tuning and connect token.
    Welcome,   // Host: the guest is in.
    Refuse,    // Host: the guest is not, and why.
    Create,    // Host: make a copy of an entity; its state and its attach follow.
    State,     // Host: changed properties of one entity.
    Attach,
    Destroy,
    Control, // Host: this guest gained or lost control of an entity.
    Event,
    SceneLoad,
    Snapshot, // Host, unreliable: transforms and turn values.
    Commands, // Guest, unreliable: the commands that the host has not confirmed.
    Result,   // Host, unreliable: the newest command that it ran for the guest, and its outcome.
    Ping,     // Either, unreliable: still here.
};

inline constexpr int itemKinds = static_cast<int>(Item::Ping) + 1;
std::string_view ItemName(Item item);

bool IsUnreliable(Item item);

inline constexpr float transformStep = 1.0f / 64;

void WriteValue(BitWriter& packet, const PropertySettings& settings, const PropertyValue& value);
// False when the value is cut or unreadable, or a number is not finite. With `zeroNonFinite`, such a number reads as 0
// instead, as commands want.
bool ReadValue(BitReader& packet, const PropertySettings& settings, PropertyValue& value, bool zeroNonFinite = false);
int ValueBits(const PropertySettings& settings, const PropertyValue& value);

inline constexpr size_t maxItemPayload = 0xFFFF;
void AppendItem(std::vector<uint8_t>& message, Item item, std::span<const uint8_t> payload);
// Calls `read` for each item; false as soon as one is cut, misread or left with bytes over, or `read` says so.
bool ReadItems(std::span<const uint8_t> message, const std::function<bool(Item, BitReader&)>& read);

// What went one way, by item kind, headers included: for a look at where the bytes go.
struct Traffic {
    std::array<uint64_t, itemKinds> bytes{}, items{};

    // Counts each whole item of a message; what is cut or unknown counts as None.
    void Count(std::span<const uint8_t> message);
    uint64_t TotalBytes() const;
    // "snapshot 3,120 B (41%), result ...", the largest first, each kind with any bytes.
    std::string Describe() const;
};
