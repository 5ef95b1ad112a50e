#pragma once

#include "platform/events/Stream.h"

#include <map>
#include <typeindex>

// Carries records from senders to receivers who do not know each other, with one channel for each record type.
class MessageBroker {
public:
    // Delivers inside the call. A record that nobody receives is dropped.
    template <class Record>
    void Publish(const Record& record) const {
        if (const auto found = channels.find(typeid(Record)); found != channels.end())
            std::static_pointer_cast<Event<const Record&>>(found->second)->Invoke(record);
    }

    template <class Record>
    Stream<Record> Receive() {
        if (isDisposed)
            throw std::logic_error("cannot receive from a disposed message broker");
        auto& channel = channels[typeid(Record)];
        if (!channel)
            channel = std::make_shared<Event<const Record&>>();
        return Stream<Record>(std::static_pointer_cast<Event<const Record&>>(channel));
    }

    // Receivers simply get nothing more.
    void Dispose() {
        isDisposed = true;
        channels.clear();
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> channels;
    bool isDisposed = false;
};
