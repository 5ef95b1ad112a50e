#pragma once

#include "platform/replication/GlobalListener.h"

// A diagnostic: joins the relay as a guest and writes the relay's room list to the log each time it changes. The
// session adds it only in a scene named "SessionPoller", which no flow of the game loads.
class SessionPoller : public GlobalListener {
public:
    static constexpr std::string_view sceneName = "SessionPoller";

    void OnStart() override;
    void NetworkStartBegin() override;
    void SessionListUpdated(const std::vector<SessionInfo>& sessions) override;

private:
    Session& Net() const;
};
