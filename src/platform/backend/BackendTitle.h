#pragma once

#include "platform/backend/BackendCalls.h"

#include <functional>

class PlayerAccount;

// Thrown by a server-side function to refuse its call. Whatever the function had written is undone.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using ServerFunction = std::function<Json(PlayerAccount& caller, const Json& argument)>;

// All that makes the backend one particular game's.
struct BackendTitle {
    TextMap titleData;
    std::vector<CatalogueItem> catalogue;
    CurrencyAmounts startingCurrencies; // What a new account holds.
    std::map<std::string, ServerFunction> functions;
    // Runs as part of each write of user data, with the keys that were written.
    std::function<void(PlayerAccount& player, const TextMap& written)> onUserDataWritten;

    const CatalogueItem* FindItem(std::string_view itemId) const;
};
