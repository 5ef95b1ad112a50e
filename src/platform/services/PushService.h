#pragma once

#include "platform/base/Describe.h"
#include "platform/events/Event.h"

enum class PushAvailability { Available, Disabled, Missing };
DESCRIBE_ENUM(PushAvailability, Available, Disabled, Missing)

struct PushMessage {
    std::string sender;
    std::string text;
};

// Push notifications. A system of the engine.
class PushService : public Tracked {
public:
    // The token addresses this device: never log it.
    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

    // Starts the service. If it is available, the token follows the answer.
    virtual void CheckDependencies(Handler<PushAvailability> done) = 0;
};
