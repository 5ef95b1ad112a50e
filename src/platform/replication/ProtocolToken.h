#pragma once

#include "platform/replication/BitStream.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

// A small record of the game's that rides on a published room, a connection request or an entity's creation. Each
// class writes and reads its own fields; the library puts the class's token id in front:
//
//     struct RoomProtocolToken : ProtocolToken {
//         std::string region, status;
//         void Write(BitWriter& packet) const override { (void)packet.String(region); (void)packet.String(status); }
//         void Read(BitReader& packet) override { region = packet.String(); status = packet.String(); }
//     };
class ProtocolToken {
public:
    virtual ~ProtocolToken() = default;
    virtual void Write(BitWriter& packet) const = 0;
    // A read past the end or of bad text leaves the packet failed, and the token is thrown away.
    virtual void Read(BitReader& packet) = 0;
};

// Token classes, numbered from 1 in the order of registration; at most 254. Every peer registers the same classes in
// the same order at the start of each session.
class TokenRegistry {
public:
    static constexpr int maxClasses = 254;

    template <std::derived_from<ProtocolToken> T>
    void Register() {
        Register(typeid(T), [] { return std::make_unique<T>(); });
    }
    void Register(std::type_index type, std::function<std::unique_ptr<ProtocolToken>()> make);
    // 0 for a class that is not registered.
    int IdOf(const ProtocolToken& token) const;
    void Clear() { classes.clear(); }

    // The id (8 bits, 0 for none), then the fields.
    void Write(BitWriter& packet, const ProtocolToken* token) const;
    // None for id 0; an unknown id or a bad token fails the packet.
    std::shared_ptr<ProtocolToken> Read(BitReader& packet) const;

    std::vector<uint8_t> ToBytes(const ProtocolToken* token) const;
    std::shared_ptr<ProtocolToken> FromBytes(std::span<const uint8_t> bytes) const;

private:
    struct Class {
        std::type_index type;
        std::function<std::unique_ptr<ProtocolToken>()> make;
    };
    std::vector<Class> classes;
};
