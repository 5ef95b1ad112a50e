#pragma once

#include "platform/services/PushService.h"

// The desktop's push service. It issues a token for this run of the game and delivers nothing.
class LocalPush : public PushService {
public:
    void CheckDependencies(Handler<PushAvailability> done) override;

private:
    std::string token;
};
