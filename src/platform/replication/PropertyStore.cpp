/*
 * Holds the current values of one replicated object and decides which writes take effect. Game
 * code enters through Write, which tests authority and text before it compares; the library enters
 * through Store, which only compares. Both end in MarkChanged, which raises the property's version
 * and queues its index until TakeChanged empties the queue. The values, versions and changed flags
 * run parallel to the layout's properties, so one index fits all of them.
 */
#include "platform/replication/PropertyStore.h"

#include "platform/base/Strings.h"
#include "platform/replication/Session.h"

PropertyStore::PropertyStore(const TypeLayout& layout, NetObject& owner)
    : layout(&layout), owner(&owner), versions(layout.properties.size()), changed(layout.properties.size()) {
    Reset();
}

void PropertyStore::Reset() {
    values.clear();
    for (const PropertyDescription& property : layout->properties)
        values.push_back(DefaultValue(property.settings.kind));
    std::ranges::fill(versions, 0);
    // The flags and changedOrder must be cleared together: a flag left set would keep MarkChanged
    // from queuing that index again.
    changed.assign(changed.size(), false);
    changedOrder.clear();
    entity = nullptr;
    session = nullptr;
}

bool PropertyStore::Write(int index, PropertyValue value) {
    const PropertySettings& settings = layout->properties.at(static_cast<size_t>(index)).settings;
    const auto refuse = [&](std::string_view line) {
        if (session)
            session->log.Error(line);
        return false;
    };
    if (const NetEntity* root = entity.Get()) {
        const bool mayWrite = settings.writer == WriteRule::OwnerOrController
                                  ? root->IsOwner() || root->HasControl()
                                  : settings.writer == WriteRule::Anyone || root->IsOwner();
        if (!mayWrite)
            return refuse(settings.writer == WriteRule::OwnerOrController
                              ? "Only the owner and controller can modify: '" + settings.name + "'"
                              : "Only the owner can modify: '" + settings.name + "'");
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // The limit counts bytes, not characters: 65535 bytes pass and 65536 are refused.
        if (text->size() > 0xFFFF)
            return refuse("A text of " + std::to_string(text->size()) + " bytes is too long for '" + settings.name +
                          "'");
        if (!IsValidUtf8(*text))
            return refuse("A text that is not UTF-8 cannot be written to '" + settings.name + "'");
    }
    // A value too close to the stored one is dropped, yet Write still returns true. The comparison
    // is with what is stored, so slow drift adds up until it counts.
    if (CountsAsChange(values[static_cast<size_t>(index)], value)) {
        values[static_cast<size_t>(index)] = std::move(value);
        MarkChanged(index);
    }
    return true;
}

void PropertyStore::Store(int index, PropertyValue value) {
    if (CountsAsChange(values.at(static_cast<size_t>(index)), value)) {
        values[static_cast<size_t>(index)] = std::move(value);
        MarkChanged(index);
    }
}

void PropertyStore::MarkChanged(int index) {
    ++versions[static_cast<size_t>(index)];
    // Three changes before the next TakeChanged raise the version by three but queue the index
    // once, at the place of its first change.
    if (!changed[static_cast<size_t>(index)]) {
        changed[static_cast<size_t>(index)] = true;
        changedOrder.push_back(index);
    }
}

std::vector<int> PropertyStore::TakeChanged() {
    for (const int index : changedOrder)
        changed[static_cast<size_t>(index)] = false;
    return std::exchange(changedOrder, {});
}
