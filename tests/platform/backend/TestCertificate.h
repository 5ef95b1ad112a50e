#pragma once

#include <filesystem>

// A throwaway self-signed certificate for localhost and 127.0.0.1, written as PEM files into `folder`. It is its
// own authority, so a client that trusts the certificate file can reach a server that shows it.
struct TestCertificate {
    explicit TestCertificate(const std::filesystem::path& folder);

    std::filesystem::path certificate, privateKey;
};
