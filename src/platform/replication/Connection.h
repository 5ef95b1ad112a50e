#pragma once

#include "platform/base/Handle.h"
#include "platform/replication/ProtocolToken.h"

#include <any>

using PeerId = uint32_t;

// Another peer of the session: on the host one for each guest, on a guest one for the host.
class Connection final : public Tracked {
public:
    // What the game keeps with it, such as its player's record.
    std::any userData;

    PeerId Peer() const { return peer; }
    // The token that the guest sent with its request; none if it sent none.
    ProtocolToken* ConnectToken() const { return connectToken.get(); }
    std::string Path() const override;

private:
    friend class Session;

    PeerId peer = 0;
    std::shared_ptr<ProtocolToken> connectToken;
    double lastHeard = 0; // Real time.
    bool isAccepted = false;
};

// A guest's wish to join, put to the host's global listeners. Unless one of them refuses it, it is accepted.
struct ConnectionRequest {
    Connection& connection;
    ProtocolToken* token = nullptr;
    bool isRefused = false;

    void Accept() { isRefused = false; }
    void Refuse() { isRefused = true; }
};

// A room as a guest sees it in the room list.
struct SessionInfo {
    std::string hostName;
    int connections = 0; // The host included.
    std::shared_ptr<ProtocolToken> token;
    bool isFromRelay = true;
};
