/*
 * Passes calls on to the relay's transport and rewrites its events in Poll, which tracks the
 * guests of a hosted room. If the relay fails and the outlivesTheRelay hook agrees, Poll turns the
 * failure into departures and sets isCutOff, which stays set. After that Poll returns nothing, and
 * room updates, sends, drops and flushes go no further, while Close still reaches the relay.
 */
#include "flow/matchmaking/RoomLink.h"

#include <utility>

RoomLink::RoomLink(std::unique_ptr<Transport> relay, Hooks hooks) : relay(std::move(relay)), hooks(std::move(hooks)) {}

void RoomLink::Host(const std::string& roomName, std::span<const uint8_t> roomToken) {
    // Poll consults the hooks only when this is set; on a guest's device a failure is handed on
    // unchanged.
    isHosting = true;
    relay->Host(roomName, roomToken);
}

void RoomLink::UpdateRoom(std::span<const uint8_t> roomToken) {
    if (!isCutOff)
        relay->UpdateRoom(roomToken);
}

void RoomLink::Join(const std::string& roomName) {
    relay->Join(roomName);
}

size_t RoomLink::MaxMessageSize() const {
    return relay->MaxMessageSize();
}

void RoomLink::Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) {
    if (!isCutOff)
        relay->Send(to, message, delivery);
}

void RoomLink::Drop(PeerId peer) {
    if (!isCutOff)
        relay->Drop(peer);
}

void RoomLink::Close() {
    relay->Close();
}

void RoomLink::Flush() {
    if (!isCutOff)
        relay->Flush();
}

std::vector<TransportEvent> RoomLink::Poll() {
    if (isCutOff)
        return {};
    std::vector<TransportEvent> events = relay->Poll();
    for (size_t i = 0; i < events.size(); ++i) {
        const TransportEvent& event = events[i];
        if (std::holds_alternative<TransportEvents::Opened>(event)) {
            if (isHosting && hooks.roomOpened)
                hooks.roomOpened();
        } else if (const auto* joined = std::get_if<TransportEvents::PeerJoined>(&event)) {
            guests.insert(joined->peer);
        } else if (const auto* left = std::get_if<TransportEvents::PeerLeft>(&event)) {
            guests.erase(left->peer);
        } else if (std::holds_alternative<TransportEvents::Failed>(event) && isHosting && hooks.outlivesTheRelay &&
                   hooks.outlivesTheRelay()) {
            // A failed transport says nothing more: every guest still in the room has left it, and that is all.
            events.resize(i);
            // With guest 2 present, a batch of PeerJoined 5 and Failed comes out as PeerJoined 5,
            // PeerLeft 2, PeerLeft 5. Events behind the failure are dropped.
            for (const PeerId guest : guests)
                events.emplace_back(TransportEvents::PeerLeft{guest});
            guests.clear();
            isCutOff = true;
            break;
        }
    }
    return events;
}
