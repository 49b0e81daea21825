#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class GameObject;

// Identity of a scene object: a slot and the generation the slot had when the object took it.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Process-wide table of live scene objects, so that handles can tell a destroyed object from a live one.
// Slot 0 is never used: a default ObjectId is never alive.
class ObjectRegistry {
public:
    // Gives the object a fresh identity.
    static ObjectId Acquire(GameObject* object);
    // Ends the identity; handles holding it read as gone from now on.
    static void Release(ObjectId id);
    // The object when the identity is still alive, else null.
    static GameObject* Get(ObjectId id) {
        if (id.slot == 0 || id.slot >= view.count) return nullptr;
        const Entry& e = view.data[id.slot];
        return e.generation == id.generation ? e.object : nullptr;
    }
    static bool Alive(ObjectId id) { return Get(id) != nullptr; }
    // Number of live objects.
    static int LiveCount();

private:
    struct Entry {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    // Every handle read checks liveness here: a plain view of the slot table (constant-initialised, so it reads
    // as empty before the first object and needs no guard), kept up to date as the table grows.
    struct View {
        const Entry* data;
        uint32_t count;
    };
    static inline View view{nullptr, 0};
    static std::vector<Entry>& Slots();
};

}  // namespace platform
