#pragma once

#include "platform/replication/BitStream.h"
#include "platform/replication/PropertySettings.h"
#include "platform/replication/PropertyValue.h"

#include <functional>

// The library's own wire form, for the session's use. A transport message holds whole items, each a kind byte, a
// 16-bit length and that many bytes of bit-packed payload.
enum class Item : uint8_t {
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

bool IsUnreliable(Item item);

void WriteValue(BitWriter& packet, const PropertySettings& settings, const PropertyValue& value);
// False when the value is cut or unreadable, or a number is not finite. With `zeroNonFinite`, such a number reads as 0
// instead, as commands want.
bool ReadValue(BitReader& packet, const PropertySettings& settings, PropertyValue& value, bool zeroNonFinite = false);
int ValueBits(const PropertySettings& settings, const PropertyValue& value);

void AppendItem(std::vector<uint8_t>& message, Item item, std::span<const uint8_t> payload);
// Calls `read` for each item; false as soon as one is cut, misread or left with bytes over, or `read` says so.
bool ReadItems(std::span<const uint8_t> message, const std::function<bool(Item, BitReader&)>& read);
