/*
 * Wraps OpenSSL's digest and random source and gives both results as lowercase hex; a failure in
 * either throws, so no caller receives a partial value.
 */
#include "platform/backend/Hashing.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace {

template <size_t Size>
std::string Hex(const std::array<unsigned char, Size>& bytes, size_t count = Size) {
    // Each byte takes two digits, zero-padded, so 10 becomes "0a" and the length is always twice
    // `count`.
    std::string hex;
    for (size_t i = 0; i < count; ++i)
        hex += fmt::format("{:02x}", bytes[i]);
    return hex;
}

} // namespace

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    // The buffer fits the largest digest; SHA-256 fills 32 bytes of it, giving 64 digits.
    return Hex(digest, size);
}

std::string RandomToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("No secure random bytes");
    return Hex(bytes);
}
