/*
 * Gives tracked things their ids through a table that holds one serial for each slot. An id is
 * alive while its slot still holds its serial, so clearing the slot ends every handle at once.
 * With serial 5 in slot 2, Expire writes 0 there; the next thing may take slot 2 with serial 6,
 * and the old id still reads as dead.
 */
#include "platform/base/Handle.h"

#include "platform/base/Describe.h"

#include <thread>

namespace {

uint64_t lastSerial = 0;

std::vector<uint32_t>& FreeSlots() {
    static auto& slots = *new std::vector<uint32_t>; // Outlives every static.
    return slots;
}

// Statics are made on the thread that runs main; before this one is, every thread counts as that one.
const std::thread::id mainThread = std::this_thread::get_id();

bool IsMainThread() {
    return mainThread == std::thread::id() || std::this_thread::get_id() == mainThread;
}

} // namespace

Tracked::Tracked() {
    if (IsMainThread())
        TakeId();
}

void Tracked::TakeId() const {
    if (!IsMainThread())
        throw std::logic_error("a handle was asked for off the main thread");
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
    // The destructor comes here again after an early Expire; without this check the slot would be
    // freed twice and shared by two things.
    if (!id.IsAlive())
        return;
    LifeId::serialsBySlot[id.slot] = 0;
    FreeSlots().push_back(id.slot);
}
