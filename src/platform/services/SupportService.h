/*
 * Declares the interface through which the engine reaches customer support: Install takes
 * credentials and options, LogIn and LogOut change the current user, and ShowFaq asks for the FAQ,
 * with options passed as string pairs.
 */
#pragma once

#include "platform/base/Handle.h"

#include <map>

using SupportOptions = std::map<std::string, std::string>;

struct SupportCredentials {
    std::string apiKey;
    std::string domain;
    std::string appId;
};

struct SupportUser {
    std::string identifier;
    std::string email;
};

// Customer support. A system of the engine.
class SupportService : public Tracked {
public:
    virtual void Install(const SupportCredentials& credentials, const SupportOptions& options) = 0;
    virtual void LogIn(const SupportUser& user) = 0;
    virtual void LogOut() = 0;
    virtual void ShowFaq(const SupportOptions& options) = 0;
};
