#include "netschema/ConnectionTokens.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

// A field's text: its byte count in 16 bits, then its UTF-8 bytes. A text whose count does not fit could not be read
// back, and would shift every field after it, so it throws rather than writing a token that reads wrong.
void WriteField(BitWriter& packet, std::string_view field, const std::string& text) {
    if (!packet.String(text))
        throw std::length_error(fmt::format("a token's {} of {} bytes is too long to send", field, text.size()));
}

} // namespace

void RegisterConnectionTokens(TokenRegistry& tokens) {
    tokens.Register<RoomProtocolToken>();
    tokens.Register<PlayerLoadoutToken>();
}

void RoomProtocolToken::Write(BitWriter& packet) const {
    WriteField(packet, "region", region);
    WriteField(packet, "status", status);
}

void RoomProtocolToken::Read(BitReader& packet) {
    region = packet.String();
    status = packet.String();
}

void PlayerLoadoutToken::Write(BitWriter& packet) const {
    WriteField(packet, "shark skin", sharkSkin);
    WriteField(packet, "boat skin", boatSkin);
    WriteField(packet, "nickname", pName);
}

void PlayerLoadoutToken::Read(BitReader& packet) {
    sharkSkin = packet.String();
    boatSkin = packet.String();
    pName = packet.String();
}
