#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The numbers by which peers name the schema's types, templates, entities and token classes on the wire.

using NetTypeId = int32_t;
// The id of an entity within one session, given by the host from 1 up; 0 names none.
using NetworkId = uint32_t;

// 16 bytes that name a type whatever its id; written as 32 hex digits, first byte first.
struct TypeKey {
    std::array<uint8_t, 16> bytes{};

    // Throws std::invalid_argument unless `hex` is exactly 32 hex digits.
    static TypeKey FromHex(std::string_view hex);
    std::string ToHex() const;
    auto operator<=>(const TypeKey&) const = default;
};

// Which of a network template's copies to make.
struct TemplateId {
    int32_t value = 0;
    auto operator<=>(const TemplateId&) const = default;
};

enum class NetKind { State, Object, Command, CommandPart, Event };

// Who an event goes to. Entity codes are odd and global codes even, as the schema names them.
enum class EventTargets : uint8_t {
    Everyone = 1,
    EveryoneExceptOwner = 3,
    EveryoneExceptController = 5,
    OnlyController = 7,
    OnlyOwner = 9,
    OnlySelf = 11,
    EveryoneExceptOwnerAndController = 13,
    OnlyControllerAndOwner = 15,

    GlobalEveryone = 2,
    GlobalOthers = 4,
    GlobalOnlyServer = 6,
    GlobalAllClients = 8,
    GlobalOnlyConnection = 10,
    GlobalOnlySelf = 12,
};

// Events marked unreliable keep the mark, but every event travels in the reliable, ordered stream: losing one would
// lose a player's result.
enum class Reliability : uint8_t { Unreliable = 0, ReliableOrdered = 2 };

// Who may raise an event, checked where it is made and again, against the real sender, where it arrives.
enum class Raiser { Anyone, Host, Client, Owner, Controller };

enum class SessionRole { None, SinglePlayer, Host, Client };

// What the peers of a session must agree on before they can play together.
inline constexpr uint16_t protocolVersion = 2;
