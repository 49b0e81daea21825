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
    }
    slots[slot].object = object;
    ++Live();
    return {slot, slots[slot].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    auto& slots = Slots();
    if (id.slot == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
    slots[id.slot].object = nullptr;
    ++slots[id.slot].generation;
    FreeSlots().push_back(id.slot);
    --Live();
}

int ObjectRegistry::LiveCount() { return Live(); }

}  // namespace platform
