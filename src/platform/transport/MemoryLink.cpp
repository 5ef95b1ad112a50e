/*
 * Simulates a relay and its links inside one process. The network and its links share one State
 * with the inboxes, the rooms and the clock: sending puts an event with an arrival time into
 * another link's inbox, and Poll hands out what is due. Chance comes from one seeded generator, so
 * the same calls in the same order at the same times meet the same losses and delays. Shared
 * ownership of State lets links outlive the network. Nothing here locks, so a network and its
 * links belong on one thread.
 */
#include "platform/transport/MemoryLink.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

using LinkId = uint64_t;

// Events with the same arrival time are told apart by `order`, which grows with each posting and
// so keeps them in the order they were posted.
struct Pending {
    double at = 0;
    uint64_t order = 0;
    TransportEvent event;
};

// Guest numbers start at 1 because 0 is the host. They only count up, so a late message from a
// guest that left is not taken for one from a newer guest.
struct Room {
    std::string name;
    std::vector<uint8_t> token;
    LinkId host = 0;
    std::map<PeerId, LinkId> guests;
    PeerId nextPeer = 1;
};

} // namespace

struct MemoryNetwork::State {
    MemoryNetwork* network = nullptr;
    std::mt19937_64 random;
    double now = 0;
    uint64_t nextOrder = 0;
    LinkId nextLink = 1;

    struct Link {
        std::vector<Pending> inbox;
        bool isOpen = true;
        std::string room; // The room it hosts or is in.
        bool isHost = false;
        PeerId peer = 0; // Its number in its room, as a guest.
    };
    std::map<LinkId, Link> links;
    std::map<std::string, Room> rooms;
    // When the last reliable message from one link to another arrives, so that the next comes after it.
    std::map<std::pair<LinkId, LinkId>, double> reliableArrivals;

    MemoryNetwork::Conditions lastConditions; // Kept for links that outlive their network.

    // A clock set on the network takes precedence over the time that Advance moves.
    double Now() const { return network && network->clock ? network->clock() : now; }
    const MemoryNetwork::Conditions& C() const { return network ? network->conditions : lastConditions; }
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random); }
    // With a delay of 0.25 and a jitter of 0.05, a message takes between 0.25 and 0.30 seconds.
    double Way() {
        const Conditions& c = C();
        return c.delay + c.jitter * Chance();
    }

    // Events for a link that has been destroyed are dropped. Whether the link is open is not
    // looked at, which Fail relies on.
    void Post(LinkId to, double at, TransportEvent event) {
        const auto found = links.find(to);
        if (found != links.end())
            found->second.inbox.push_back({at, nextOrder++, std::move(event)});
    }
    // Arrives after whatever reliable message went from `from` to `to` before it.
    void PostInOrder(LinkId from, LinkId to, double at, TransportEvent event) {
        // If the last one arrives at 2.0 and this one would at 1.7, it is moved to 2.0 and its
        // higher `order` puts it behind. A pair without messages so far starts at 0.
        double& last = reliableArrivals[{from, to}];
        last = std::max(last, at);
        Post(to, last, std::move(event));
    }

    // Lists travel without loss or jitter, so while the delay stays the same a newer list does not
    // arrive before an older one. Hosts get none.
    void SendRoomLists() {
        std::vector<RoomListing> listing;
        for (const auto& [name, room] : rooms)
            listing.push_back({name, room.token, 1 + static_cast<int>(room.guests.size())});
        for (auto& [id, link] : links)
            if (link.isOpen && !link.isHost)
                Post(id, Now() + C().delay, TransportEvents::RoomList{listing});
    }

    // An empty room name means being in no room, so leaving twice does nothing. A leaving host
    // ends the room for its guests, whose links stay open and may join another.
    void Leave(LinkId id) {
        Link& link = links.at(id);
        if (link.room.empty())
            return;
        const auto found = rooms.find(link.room);
        link.room.clear();
        if (found == rooms.end())
            return;
        Room& room = found->second;
        if (link.isHost) {
            // Each guest still has an entry in `links`, because a link leaves its room before its
            // destructor erases it. Going in order, PeerLeft arrives after the host's earlier
            // reliable messages.
            for (const auto& [peer, guest] : room.guests) {
                links.at(guest).room.clear();
                PostInOrder(id, guest, Now() + Way(), TransportEvents::PeerLeft{hostPeer});
            }
            rooms.erase(found);
        } else {
            room.guests.erase(link.peer);
            PostInOrder(id, room.host, Now() + Way(), TransportEvents::PeerLeft{link.peer});
        }
        SendRoomLists();
    }
};

namespace {

class MemoryLink final : public Transport {
public:
    MemoryLink(std::shared_ptr<MemoryNetwork::State> state, LinkId id) : state(std::move(state)), id(id) {}
    ~MemoryLink() override {
        Close();
        state->links.erase(id);
    }

    void Host(const std::string& roomName, std::span<const uint8_t> roomToken) override {
        auto& link = Self();
        if (!link.isOpen || !link.room.empty())
            return;
        // A taken name closes the link through Fail, so another try needs a new link.
        if (state->rooms.contains(roomName)) {
            Fail("a room of that name is open already");
            return;
        }
        Room& room = state->rooms[roomName];
        room.name = roomName;
        room.token.assign(roomToken.begin(), roomToken.end());
        room.host = id;
        link.room = roomName;
        link.isHost = true;
        // The room exists at once, so others can join it before its host has polled Opened.
        state->Post(id, state->Now() + state->C().delay, TransportEvents::Opened{});
        state->SendRoomLists();
    }

    void UpdateRoom(std::span<const uint8_t> roomToken) override {
        auto& link = Self();
        if (link.isHost && state->rooms.contains(link.room)) {
            state->rooms.at(link.room).token.assign(roomToken.begin(), roomToken.end());
            state->SendRoomLists();
        }
    }

    void Join(const std::string& roomName) override {
        auto& link = Self();
        if (!link.isOpen || !link.room.empty())
            return;
        const auto found = state->rooms.find(roomName);
        if (found == state->rooms.end()) {
            Fail("no room has that name");
            return;
        }
        Room& room = found->second;
        link.room = roomName;
        link.peer = room.nextPeer++;
        room.guests[link.peer] = id;
        const double at = state->Now() + state->Way();
        // Going in order puts Opened ahead of the host's reliable messages to this guest, and
        // PeerJoined ahead of the guest's reliable messages to the host.
        state->PostInOrder(room.host, id, at, TransportEvents::Opened{});
        state->PostInOrder(id, room.host, at, TransportEvents::PeerJoined{link.peer});
        state->SendRoomLists();
    }

    size_t MaxMessageSize() const override { return state->C().maxMessageSize; }

    void Send(PeerId to, std::span<const uint8_t> message, Delivery delivery) override {
        auto& link = Self();
        if (!link.isOpen || link.room.empty())
            return;
        // An oversized message costs the sender its link, not just the message.
        if (message.size() > MaxMessageSize()) {
            Fail("sent a message larger than the link takes");
            return;
        }
        const auto found = state->rooms.find(link.room);
        if (found == state->rooms.end())
            return;
        Room& room = found->second;
        LinkId target = 0;
        if (link.isHost) {
            const auto guest = room.guests.find(to);
            if (guest == room.guests.end())
                return;
            target = guest->second;
        } else {
            if (to != hostPeer)
                return;
            target = room.host;
        }
        // The sender's number comes from the link's own state and not from the caller, so a peer
        // cannot pose as another.
        const PeerId from = link.isHost ? hostPeer : link.peer;
        const MemoryNetwork::Conditions& c = state->C();
        const TransportEvents::Received received{from, delivery, {message.begin(), message.end()}};
        if (delivery == Delivery::Reliable) {
            // Each loss adds one resendAfter: two losses at 0.1 make the message 0.2 seconds
            // later. The limit ends the loop even with a loss of 1, where the message still
            // arrives, 50 * 0.1 = 5 seconds late.
            double resent = 0;
            for (int attempt = 0; attempt < 50 && state->Chance() < c.loss; ++attempt)
                resent += c.resendAfter;
            state->PostInOrder(id, target, state->Now() + resent + state->Way(), received);
            return;
        }
        if (state->Chance() < c.loss)
            return;
        state->Post(target, state->Now() + state->Way(), received);
        // The copy draws its own travel time, so with jitter it may arrive before the first.
        if (state->Chance() < c.duplication)
            state->Post(target, state->Now() + state->Way(), received);
    }

    void Drop(PeerId peer) override {
        auto& link = Self();
        if (!link.isHost || !state->rooms.contains(link.room))
            return;
        Room& room = state->rooms.at(link.room);
        const auto guest = room.guests.find(peer);
        if (guest == room.guests.end())
            return;
        const LinkId dropped = guest->second;
        room.guests.erase(guest);
        // With its room cleared, the dropped guest sends nothing more, but its link stays open for
        // another Join.
        state->links.at(dropped).room.clear();
        state->PostInOrder(id, dropped, state->Now() + state->Way(), TransportEvents::PeerLeft{hostPeer});
        // The host hears of it without delay, at its next Poll.
        state->Post(id, state->Now(), TransportEvents::PeerLeft{peer});
        state->SendRoomLists();
    }

    void Close() override {
        auto& link = Self();
        if (!link.isOpen)
            return;
        // Leaving can post a room list to this link while it still counts as open, so the inbox is
        // cleared last. What it sent before stays in the other inboxes and still arrives.
        state->Leave(id);
        link.isOpen = false;
        link.inbox.clear();
    }

    std::vector<TransportEvent> Poll() override {
        auto& inbox = Self().inbox;
        const double now = state->Now();
        // Jitter and resending leave the inbox out of order. Once sorted, the due events stand at
        // the front, and one due exactly now is included.
        std::ranges::sort(
            inbox, [](const Pending& a, const Pending& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
        std::vector<TransportEvent> due;
        size_t taken = 0;
        while (taken < inbox.size() && inbox[taken].at <= now)
            due.push_back(std::move(inbox[taken++].event));
        inbox.erase(inbox.begin(), inbox.begin() + static_cast<long>(taken));
        return due;
    }

private:
    // A std::map keeps its elements in place, so the reference stays valid while other links come
    // and go.
    MemoryNetwork::State::Link& Self() { return state->links.at(id); }

    void Fail(std::string reason) {
        state->Leave(id);
        Self().isOpen = false;
        // Posted after the link is closed and with no delay, so the next Poll reports the failure.
        state->Post(id, state->Now(), TransportEvents::Failed{std::move(reason)});
    }

    std::shared_ptr<MemoryNetwork::State> state;
    LinkId id;
};

} // namespace

MemoryNetwork::MemoryNetwork(uint64_t seed) : state(std::make_shared<State>()) {
    state->network = this;
    state->random.seed(seed);
}

// Remaining links keep the last conditions, but not the clock: from here on their time is `now` as
// Advance left it.
MemoryNetwork::~MemoryNetwork() {
    state->lastConditions = conditions;
    state->network = nullptr;
}

std::unique_ptr<Transport> MemoryNetwork::MakeLink() {
    const LinkId id = state->nextLink++;
    // Creates the link's entry, which must exist before the first Post or the event would be
    // dropped. Connected is posted ahead of the room list, and both are due at once.
    state->links[id];
    auto link = std::make_unique<MemoryLink>(state, id);
    state->Post(id, state->Now(), TransportEvents::Connected{});
    std::vector<RoomListing> listing;
    for (const auto& [name, room] : state->rooms)
        listing.push_back({name, room.token, 1 + static_cast<int>(room.guests.size())});
    state->Post(id, state->Now(), TransportEvents::RoomList{listing});
    return link;
}

void MemoryNetwork::Advance(double seconds) {
    // Has no effect on Now while a clock is set.
    state->now += seconds;
}

double MemoryNetwork::Now() const {
    return state->Now();
}
