#pragma once

#include "core/entities/Observable.h"
#include "platform/events/ReactiveCollection.h"

#include <unordered_map>
#include <vector>

class SceneObject;

namespace Qeld::ECS {

class Entity;

// Entities are passed as pointers, good for the moment that raises them; one that is kept goes in a Handle.
using EntityStream = Observable<Entity*>;

// Takes entities one at a time, for instance from a provider wired to it by ProvideForHandlers.
class IEntityHandler {
public:
    virtual ~IEntityHandler() = default;
    virtual void Handle(Entity& entity) = 0;
};

class IEntityProvider {
public:
    virtual ~IEntityProvider() = default;
    // The values may be null where a provider speaks for an object that carries no entity.
    virtual EntityStream ObserveEntity() = 0;
};

class IEntityCollectionProvider {
public:
    virtual ~IEntityCollectionProvider() = default;
    virtual const ReactiveCollection<::Handle<Entity>>& Entities() const = 0;
};

class IEntityCollectionHandler {
public:
    virtual ~IEntityCollectionHandler() = default;
    virtual void Handle(const std::vector<Entity*>& entities) = 0;
};

// The entities of a set of objects, announcing each that joins or leaves. Whoever makes one fills it.
class Container {
public:
    Event<const ::Handle<SceneObject>&, Entity&> added;
    Event<const ::Handle<SceneObject>&> removed;

    // In place of any entity the object had.
    void Add(const ::Handle<SceneObject>& object, Entity& entity);
    bool Remove(const ::Handle<SceneObject>& object);
    // Null when the object is not held, or its entity has ended.
    Entity* Find(const ::Handle<SceneObject>& object) const;

private:
    std::unordered_map<::Handle<SceneObject>, ::Handle<Entity>> entities;
};

} // namespace Qeld::ECS
