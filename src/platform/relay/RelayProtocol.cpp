/*
 * Turns the reason a connection ended into words for the log and for the failure text a client
 * reports. The phrases are lower-case fragments, so a caller can set them into a sentence of its
 * own.
 */
#include "platform/relay/RelayProtocol.h"

namespace RelayProtocol {

std::string_view Describe(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        return "the connection was closed";
    case Refusal::Malformed:
        return "the relay could not read what this game sent";
    case Refusal::Oversized:
        return "a message was larger than the relay takes";
    case Refusal::TooFast:
        return "this game sent faster than the relay allows";
    case Refusal::OtherVersion:
        return "the relay speaks another version";
    case Refusal::NameTaken:
        return "a room of that name is open already";
    case Refusal::NoSuchRoom:
        return "no room of that name is open";
    case Refusal::RoomFull:
        return "the room is full";
    case Refusal::TooManyRooms:
        return "the relay has no room for another room";
    case Refusal::SentAway:
        return "the host sent this player away";
    case Refusal::Closing:
        return "the relay is shutting down";
    }
    // Reached for a number outside the enumeration, which can arrive because the client casts a
    // disconnect's raw data to Refusal.
    return "the relay ended the connection";
}

} // namespace RelayProtocol
