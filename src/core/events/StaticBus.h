#pragma once

#include "platform/base/Resettable.h"
#include "platform/events/MessageBroker.h"

#include <optional>

// A process-wide bus of records, known by the type that derives from it:
//
//     struct HarbourEvents : StaticBus<HarbourEvents> {
//         struct Docked { int berth = 0; };
//     };
//     HarbourEvents::Receive<HarbourEvents::Docked>().Subscribe(this, &Crane::OnDocked);
//     HarbourEvents::Publish(HarbourEvents::Docked{3});
//
// A bus that was never opened behaves as a disposed one: it drops what is published, and receiving from it throws.
template <class Bus>
class StaticBus {
public:
    // Opens the bus afresh. Earlier subscribers get nothing more.
    static void Init() { broker->emplace(); }
    static void Dispose() { broker->reset(); }

    template <class Record>
    static void Publish(const Record& record) {
        if (*broker)
            (*broker)->Publish(record);
    }

    template <class Record>
    static Stream<Record> Receive() {
        if (!*broker)
            throw std::logic_error("cannot receive from a bus that is disposed or was never opened");
        return (*broker)->template Receive<Record>();
    }

private:
    static inline Resettable<std::optional<MessageBroker>> broker;
};
