/*
 * Tells a state's listeners which properties changed, and lets events send and print themselves.
 * RunCallbacks first gathers the registered paths that the changed indices touch, then invokes
 * them, so several changes under one path lead to one call.
 */
#include "platform/replication/NetObject.h"

#include "platform/replication/NetFactory.h"
#include "platform/replication/Session.h"

Subscription NetState::AddCallback(const std::string& path, Handler<const PropertyChange&> callback) {
    return callbacks[path].Add(std::move(callback));
}

void NetState::RunCallbacks(const std::vector<int>& changed) {
    if (callbacks.empty())
        return;
    // Each path once, and once for each element of an array.
    std::vector<std::pair<std::string, std::vector<int>>> due;
    const auto note = [&](const std::string& path, const std::vector<int>& indices) {
        // Path and indices together make an entry: two changed fields of one group outside any
        // array give one, while slots 0 and 2 of an array give two.
        if (callbacks.contains(path) && std::ranges::find(due, std::pair(path, indices)) == due.end())
            due.emplace_back(path, indices);
    };
    for (const int index : changed) {
        const PropertyDescription& property = Properties().Layout().properties.at(static_cast<size_t>(index));
        note(property.path, property.arrayIndices);
        for (const std::string& group : property.groupPaths)
            note(group, property.arrayIndices);
    }
    // Looked up again because an earlier callback may have removed this path.
    for (const auto& [path, indices] : due)
        if (const auto found = callbacks.find(path); found != callbacks.end())
            found->second.Invoke(PropertyChange{*this, path, indices});
}

void NetEvent::Send() {
    if (!session)
        throw NetError("an event must be made by a session before it can be sent");
    session->Send(*this);
}

std::string NetEvent::ToString() const {
    std::string text = "[" + Factory().Name();
    const PropertyStore& values = Properties();
    for (int index = 0; index < values.Layout().Count(); ++index)
        text += " " + values.Layout().properties[static_cast<size_t>(index)].settings.name + "=" +
                ValueText(values.Value(index));
    return text + "]";
}
