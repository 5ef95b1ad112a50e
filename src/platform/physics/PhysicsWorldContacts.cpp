#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

// The physics step: first the colliders that moved are brought up to date and their touches compared with the last
// step's, and only then does anybody hear of it, so that what a handler does cannot upset the search.
void PhysicsWorld::Step() {
    lastStep = {};
    Sync();
    // The library tidies its tree in its own search for pairs, which is never run here; without it, the tree of
    // moving boxes grows lopsided and every query walks further.
    broadphase->m_sets[0].optimizeIncremental(1);
    std::vector<Contact> ended, began;
    FindContacts(ended, began);

    for (const Departure& departure : TakeDepartures(nullptr))
        Deliver(departure);
    for (const Contact& contact : ended)
        DeliverEnd(contact);
    for (const Contact& contact : began)
        DeliverBegin(contact);
}

void PhysicsWorld::FindContacts(std::vector<Contact>& ended, std::vector<Contact>& began) {
    // Sorted lists rather than trees: a step searches around a few dozen movers, and a tree's node for every entry
    // cost more than the search.
    std::vector<Collider*> moved;
    std::vector<LifeId> movedIds;
    for (const Handle<Collider>& handle : std::exchange(movers, {})) {
        if (Collider* collider = handle.Get()) {
            BodyOf(*collider).hasMoved = false;
            moved.push_back(collider);
            movedIds.push_back(collider->Id());
        }
    }
    std::ranges::sort(movedIds);
    const auto hasMoved = [&](LifeId id) { return std::ranges::binary_search(movedIds, id); };

    // Each pair is tested once, however many of its colliders moved and however many points they touch at. Only a
    // pair of two movers can be found twice, once around each.
    std::vector<std::pair<Pair, Contact>> touching;
    std::vector<Pair> testedMoverPairs;
    for (Collider* mover : moved) {
        if (!BodyOf(*mover).isInWorld)
            continue;
        for (Collider* other : Near(BodyOf(*mover).Aabb())) {
            if (!Meets(*mover, *other))
                continue;
            const Pair pair = PairOf(*mover, *other);
            if (hasMoved(other->Id())) {
                if (std::ranges::find(testedMoverPairs, pair) != testedMoverPairs.end())
                    continue;
                testedMoverPairs.push_back(pair);
            }
            Collider& first = mover->Id() < other->Id() ? *mover : *other;
            Collider& second = &first == mover ? *other : *mover;
            if (const auto touch = Test(BodyOf(first).object, second))
                touching.emplace_back(pair, Contact{first, second, first.isTrigger || second.isTrigger, *touch});
        }
    }
    std::ranges::sort(touching, {}, &std::pair<Pair, Contact>::first);
    const auto isTouching = [&](const Pair& pair) {
        return std::ranges::binary_search(touching, pair, {}, &std::pair<Pair, Contact>::first);
    };

    for (auto next = contacts.begin(); next != contacts.end();) {
        const auto& [pair, contact] = *next;
        const bool wasLookedAt = hasMoved(pair.first) || hasMoved(pair.second);
        if (wasLookedAt && !isTouching(pair)) {
            ended.push_back(contact);
            next = contacts.erase(next);
        } else {
            ++next;
        }
    }
    for (const auto& [pair, contact] : touching)
        if (!contacts.contains(pair))
            began.push_back(contact);
}

std::vector<PhysicsWorld::Departure> PhysicsWorld::TakeDepartures(const Collider* of) {
    if (!of)
        return std::exchange(departures, {});
    std::vector<Departure> taken;
    std::erase_if(departures, [&](const Departure& departure) {
        if (departure.leaver.Get() != of)
            return false;
        taken.push_back(departure);
        return true;
    });
    return taken;
}

// Only the side that stays hears of it, and only while it still runs itself.
void PhysicsWorld::Deliver(const Departure& departure) {
    Collider* leaver = departure.leaver.Get();
    const Contact& contact = departure.contact;
    Collider* stayer = (departure.leaver == contact.first ? contact.second : contact.first).Get();
    if (leaver && stayer && stayer->IsRunning())
        Tell(*stayer, *leaver, contact, false);
}

void PhysicsWorld::DeliverEnd(const Contact& contact) {
    const Handle<Collider> first = contact.first, second = contact.second;
    if (first && second && first->IsRunning())
        Tell(*first, *second, contact, false);
    if (first && second && second->IsRunning())
        Tell(*second, *first, contact, false);
}

// A handler of an earlier contact may have stopped either side, and then this one never began.
void PhysicsWorld::DeliverBegin(const Contact& contact) {
    const Handle<Collider> first = contact.first, second = contact.second;
    const auto takesPart = [](const Handle<Collider>& side) {
        return side && side->IsRunning() && BodyOf(*side).isInWorld;
    };
    if (!takesPart(first) || !takesPart(second))
        return;
    contacts.emplace(PairOf(*first, *second), contact);
    Tell(*first, *second, contact, true);
    if (first && second && second->IsRunning())
        Tell(*second, *first, contact, true);
}

void PhysicsWorld::Tell(Collider& receiver, Collider& other, const Contact& contact, bool begins) {
    const Handle<Collider> self = receiver;
    const bool isFirst = self == contact.first;
    const Collision collision{
        .other = other,
        .point = begins ? contact.touch.point : Vec3::zero,
        .normal = begins ? (isFirst ? contact.touch.normal : -contact.touch.normal) : Vec3::zero,
    };
    receiver.Object().Notify([&](Component& component) {
        if (contact.isTrigger)
            begins ? component.OnTriggerBegin(other) : component.OnTriggerEnd(other);
        else
            begins ? component.OnCollisionBegin(collision) : component.OnCollisionEnd(collision);
    });
    if (contact.isTrigger && self)
        (begins ? self->triggerBegan : self->triggerEnded).Invoke(other);
}

void PhysicsWorld::Farewell(Collider& collider) {
    for (const Departure& departure : TakeDepartures(&collider))
        Deliver(departure);
}
