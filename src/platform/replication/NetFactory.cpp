/*
 * Builds and recycles the instances of one schema type, and lets a registry find factories by id,
 * key or type object. Create takes a pooled instance or makes one and wires it to its own store;
 * Return resets that store and pools the instance for the next Create.
 */
#include "platform/replication/NetFactory.h"

#include <fmt/format.h>

NetFactory::NetFactory(NetTypeId typeId, TypeKey typeKey, std::string name, NetKind kind, std::type_index typeObject)
    : typeId(typeId), typeKey(typeKey), name(std::move(name)), kind(kind), typeObject(typeObject) {}

std::unique_ptr<NetObject> NetFactory::Create() const {
    std::unique_ptr<NetObject> made;
    if (pool.empty()) {
        made = Make();
        made->factory = this;
        made->store = std::make_unique<PropertyStore>(layout, *made);
        // A property's place in the layout is also its index in the store, so the layout's order
        // must match on both sides.
        for (size_t index = 0; index < layout.properties.size(); ++index)
            layout.properties[index].member(*made).Bind(*made->store, static_cast<int>(index));
        for (const auto& pointAtRoot : layout.groupRoots)
            pointAtRoot(*made);
    } else {
        // Pooled instances keep their store and bindings, so neither is made again.
        made = std::move(pool.back());
        pool.pop_back();
    }
    return made;
}

// Throws on null as well as on another type's instance, since pooling either would let Create hand
// it out later.
void NetFactory::Return(std::unique_ptr<NetObject> instance) const {
    if (!instance || instance->factory != this)
        throw std::logic_error(fmt::format("{} was given back an instance of another type", name));
    instance->store->Reset();
    pool.push_back(std::move(instance));
}

// All three names must be new. The check comes before the push, so a refused factory leaves the
// registry as it was.
void NetRegistry::Register(const NetFactory& factory) {
    for (const NetFactory* known : factories)
        if (known->TypeId() == factory.TypeId() || known->Key() == factory.Key() ||
            known->TypeObject() == factory.TypeObject())
            throw std::logic_error(fmt::format("{} has the id, key or type of {}", factory.Name(), known->Name()));
    factories.push_back(&factory);
}

const NetFactory* NetRegistry::Find(NetTypeId typeId) const {
    for (const NetFactory* factory : factories)
        if (factory->TypeId() == typeId)
            return factory;
    return nullptr;
}

const NetFactory* NetRegistry::Find(const TypeKey& key) const {
    for (const NetFactory* factory : factories)
        if (factory->Key() == key)
            return factory;
    return nullptr;
}

const NetFactory* NetRegistry::Find(std::type_index typeObject) const {
    for (const NetFactory* factory : factories)
        if (factory->TypeObject() == typeObject)
            return factory;
    return nullptr;
}
