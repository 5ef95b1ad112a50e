/*
 * Turns tokens into an id byte followed by their own fields, and back. The id is the place in the
 * registration order plus one, so both ends must hold the same list for Read to make the class
 * that Write was given. ToBytes and FromBytes wrap the same two steps for callers that keep a
 * token as plain bytes.
 */
#include "platform/replication/ProtocolToken.h"

#include <stdexcept>

void TokenRegistry::Register(std::type_index type, std::function<std::unique_ptr<ProtocolToken>()> make) {
    if (classes.size() >= maxClasses)
        throw std::length_error("no more than 254 token classes can be registered");
    classes.push_back({type, std::move(make)});
}

int TokenRegistry::IdOf(const ProtocolToken& token) const {
    // The exact class is compared, so a class derived from a registered one is not found unless it
    // is registered too.
    for (size_t at = 0; at < classes.size(); ++at)
        if (classes[at].type == typeid(token))
            return static_cast<int>(at) + 1;
    return 0;
}

void TokenRegistry::Write(BitWriter& packet, const ProtocolToken* token) const {
    const int id = token ? IdOf(*token) : 0;
    if (token && id == 0)
        throw std::logic_error("a token of a class that is not registered cannot be sent");
    packet.UInt8(static_cast<uint8_t>(id));
    if (token)
        token->Write(packet);
}

std::shared_ptr<ProtocolToken> TokenRegistry::Read(BitReader& packet) const {
    const int id = packet.UInt8();
    if (id == 0 || packet.Failed())
        return nullptr;
    // With three classes registered, id 3 makes the last of them and id 4 fails the packet.
    if (static_cast<size_t>(id) > classes.size()) {
        packet.Fail();
        return nullptr;
    }
    std::shared_ptr<ProtocolToken> token = classes[static_cast<size_t>(id) - 1].make();
    token->Read(packet);
    return packet.Failed() ? nullptr : token;
}

std::vector<uint8_t> TokenRegistry::ToBytes(const ProtocolToken* token) const {
    BitWriter packet;
    Write(packet, token);
    return packet.Take();
}

std::shared_ptr<ProtocolToken> TokenRegistry::FromBytes(std::span<const uint8_t> bytes) const {
    BitReader packet(bytes);
    auto token = Read(packet);
    // Null stands both for no token and for bytes that could not be read; a caller of FromBytes
    // cannot tell them apart.
    return packet.Failed() ? nullptr : token;
}
