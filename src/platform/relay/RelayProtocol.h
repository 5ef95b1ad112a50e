#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the relay and its clients say to each other. Every packet starts with its kind. Control packets travel on
// the reliable channel; a forwarded message travels on the channel it was sent on.
//
// A refusal, or a packet that breaks the rules, ends the connection: the relay disconnects the peer with a
// RelayRefusal as the disconnect's data, so the client can say why.
namespace RelayProtocol {

inline constexpr uint32_t magic = 0x594c524d; // "MRLY"
inline constexpr uint16_t version = 1;

inline constexpr uint8_t reliableChannel = 0;
inline constexpr uint8_t unreliableChannel = 1;
inline constexpr size_t channelCount = 2;

// Client to relay.
enum class Ask : uint8_t {
    Hello = 1,  // u32 magic, u16 version, short text application id
    Host = 2,   // short text room name, bytes room token
    Update = 3, // bytes room token
    Join = 4,   // short text room name
    Send = 5,   // u32 peer it goes to, then the message
    Drop = 6,   // u32 guest
};

// Relay to client.
enum class Tell : uint8_t {
    Welcome = 16,  // u32 largest message
    Listed = 17,   // short text room name, u16 connections, bytes room token; a new room or a change to one
    Unlisted = 18, // short text room name
    ListDone = 19, // the rooms told so far make the complete list
    Opened = 20,
    PeerJoined = 21, // u32 peer
    PeerLeft = 22,   // u32 peer
    Message = 23,    // u32 peer it came from, then the message
};

// Bytes in front of a message, in both directions.
inline constexpr size_t messageHeader = 5;

// Why the relay ended a connection.
enum class Refusal : uint32_t {
    None = 0, // The peer left by itself.
    Malformed = 1,
    Oversized = 2,
    TooFast = 3,
    OtherVersion = 4,
    NameTaken = 5,
    NoSuchRoom = 6,
    RoomFull = 7,
    TooManyRooms = 8,
    SentAway = 9,
    Closing = 10,
};

// For the log.
std::string_view Describe(Refusal refusal);

} // namespace RelayProtocol
