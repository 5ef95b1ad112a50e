#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Flags packed into bytes, and bytes into standard Base64 text.
namespace BitConversions {

// The first flag goes to the lowest bit of the first byte; a last byte that is only partly filled has 0 above.
std::vector<uint8_t> BitListToByteList(const std::vector<bool>& values);
// Eight flags for each byte, lowest bit first.
std::vector<bool> ByteListToBitList(const std::vector<uint8_t>& bytes);

std::string ByteListToBase64(const std::vector<uint8_t>& bytes);
// Throws std::invalid_argument for text that is not Base64.
std::vector<uint8_t> Base64ToByteList(std::string_view text);

} // namespace BitConversions
