#pragma once

#include <string>
#include <string_view>

// The hex form of the SHA-256 of `text`: how the backend keeps device identifiers and session tokens.
std::string Sha256Hex(std::string_view text);
// A fresh unguessable token, from the system's secure random source.
std::string RandomToken();
