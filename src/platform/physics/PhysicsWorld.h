#pragma once

// The engine's system behind colliders, contacts and queries. Only the physics folder includes this.

#include "platform/physics/ColliderBody.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

#include <map>

// Keeps the library's world in step with the running colliders, finds their contacts in the physics step and reports
// them afterwards. Only colliders that have moved or changed are looked at, so whatever rests costs nothing.
class PhysicsWorld {
public:
    // How two colliders touch, as the first of them sees it.
    struct Touch {
        Vec3 point;
        Vec3 normal; // Away from the second.
        float depth = 0;
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    LayerTable table = LayerTable::EverythingMeets();
    PhysicsWork lastStep; // Queries since then included.

    // --- For colliders

    void Join(Collider& collider);
    // Takes it out of the library's world. The other side of each of its contacts hears of the end in the next
    // physics step, or at Farewell.
    void Depart(Collider& collider);
    // For a collider that ends: the other sides hear at once, while it can still be read.
    void Farewell(Collider& collider);
    // Its placement, shape or settings may have changed.
    void Touched(Collider& collider);
    // Takes it out of the library's world, and nothing more.
    void Forget(Collider& collider);

    // --- For queries and movers

    // Brings every changed collider up to date in the library's world.
    void Sync();
    static ColliderBody& BodyOf(const Collider& collider) { return *collider.body; }
    static ColliderShape Describe(const Collider& collider);
    bool Meets(const Collider& a, const Collider& b) const;
    // The running colliders whose boxes overlap the given one, in their order of creation.
    std::vector<Collider*> Near(const Bounds& box) const;
    // The deepest point where `probe` overlaps `other`, if it does.
    std::optional<Touch> Test(btCollisionObject& probe, Collider& other);
    btCollisionWorld& Library() { return *library; }

private:
    struct Contact {
        Handle<Collider> first, second; // In order of creation.
        bool isTrigger = false;
        Touch touch;
    };
    using Pair = std::pair<LifeId, LifeId>;
    static Pair PairOf(const Collider& a, const Collider& b);

    struct Departure {
        Contact contact;
        Handle<Collider> leaver;
    };

    void Step();
    void Update(Collider& collider);
    void FindContacts(std::vector<Contact>& ended, std::vector<Contact>& began);
    std::vector<Departure> TakeDepartures(const Collider* of);
    void Deliver(const Departure& departure);
    void DeliverEnd(const Contact& contact);
    void DeliverBegin(const Contact& contact);
    static void Tell(Collider& receiver, Collider& other, const Contact& contact, bool begins);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btOverlappingPairCache> pairs;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btCollisionWorld> library;

    std::vector<Handle<Collider>> stale;  // Waiting for Sync.
    std::vector<Handle<Collider>> movers; // Waiting for the next search for contacts.
    std::map<Pair, Contact> contacts;
    std::vector<Departure> departures;
};
