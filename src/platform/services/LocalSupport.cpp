/*
 * Keeps the credentials and the user in memory, and passes a request for the questions on to the
 * game as an event once Install has been called.
 */
#include "platform/services/LocalSupport.h"

#include "platform/base/Log.h"

void LocalSupport::Install(const SupportCredentials& credentials, const SupportOptions&) {
    installed = credentials;
}

void LocalSupport::LogIn(const SupportUser& supportUser) {
    user = supportUser;
}

void LocalSupport::LogOut() {
    user.reset();
}

void LocalSupport::ShowFaq(const SupportOptions& options) {
    if (!installed) {
        LogWarning("Support was asked for its questions before it was installed");
        return;
    }
    faqRequested.Invoke(options);
}
