/*
 * Hands out slots in a process-wide table and reuses freed ones, last freed first. A slot's
 * generation tells its successive occupants apart.
 */
#include "platform/object/ObjectRegistry.h"

namespace platform {
namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
int& Live() {
    static int live = 0;
    return live;
}
}  // namespace

std::vector<ObjectRegistry::Entry>& ObjectRegistry::Slots() {
    // Never destroyed: handles may still be read while other statics are torn down at exit.
    static auto* slots = new std::vector<Entry>(1);
    return *slots;
}

ObjectId ObjectRegistry::Acquire(GameObject* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        // Growth can move the table, and Get reads only through view, so it is renewed here;
        // reusing a slot changes neither address nor size.
        view = {slots.data(), static_cast<uint32_t>(slots.size())};
    }
    slots[slot].object = object;
    ++Live();
    return {slot, slots[slot].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    auto& slots = Slots();
    // A second release of the same id stops here; otherwise the slot would be listed free twice
    // and go to two objects.
    if (id.slot == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
    slots[id.slot].object = nullptr;
    // Slot 5 at generation 1 moves to 2: an old {5, 1} no longer matches, and the next object
    // there gets {5, 2}.
    ++slots[id.slot].generation;
    FreeSlots().push_back(id.slot);
    --Live();
}

int ObjectRegistry::LiveCount() { return Live(); }

}  // namespace platform
