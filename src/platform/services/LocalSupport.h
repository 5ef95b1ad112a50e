#pragma once

#include "platform/events/Event.h"
#include "platform/services/SupportService.h"

#include <optional>

// The desktop's customer support: its questions and answers are a page inside the game, which the game shows when
// `faqRequested` is raised. Nothing leaves the machine, so the credentials and the user are only kept.
class LocalSupport : public SupportService {
public:
    Event<const SupportOptions&> faqRequested;

    void Install(const SupportCredentials& credentials, const SupportOptions& options) override;
    void LogIn(const SupportUser& user) override;
    void LogOut() override;
    // Before Install, there is no support to show: a warning says so.
    void ShowFaq(const SupportOptions& options) override;

    bool IsInstalled() const { return installed.has_value(); }
    // The identifier is the key to the player's account: never log it.
    const std::optional<SupportUser>& User() const { return user; }

private:
    std::optional<SupportCredentials> installed;
    std::optional<SupportUser> user;
};
