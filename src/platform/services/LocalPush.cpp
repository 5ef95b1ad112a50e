#include "platform/services/LocalPush.h"

#include "platform/scene/Answers.h"

#include <random>

void LocalPush::CheckDependencies(Handler<PushAvailability> done) {
    if (token.empty()) {
        std::random_device source;
        token = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    }
    Answers::Post(std::move(done), PushAvailability::Available);
    // Like a real service, the token follows the answer, once whoever asked has had the chance to listen for it.
    Answers::Post(Action(this, [this] { tokenReceived.Invoke(token); }));
}
