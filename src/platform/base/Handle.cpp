#include "platform/base/Handle.h"

#include "platform/base/Describe.h"

namespace {

uint64_t lastSerial = 0;

std::vector<uint32_t>& FreeSlots() {
    static auto& slots = *new std::vector<uint32_t>; // Outlives every static.
    return slots;
}

} // namespace

Tracked::Tracked() {
    id.serial = ++lastSerial;
    if (FreeSlots().empty()) {
        id.slot = static_cast<uint32_t>(LifeId::serialsBySlot.size());
        LifeId::serialsBySlot.push_back(id.serial);
    } else {
        id.slot = FreeSlots().back();
        FreeSlots().pop_back();
        LifeId::serialsBySlot[id.slot] = id.serial;
    }
}

Tracked::~Tracked() {
    Expire();
}

std::string Tracked::Path() const {
    return TypeName(typeid(*this));
}

void Tracked::Expire() {
    if (!id.IsAlive())
        return;
    LifeId::serialsBySlot[id.slot] = 0;
    FreeSlots().push_back(id.slot);
}
