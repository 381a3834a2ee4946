/*
 * Gives each live object an index and generation, and resolves such a pair back to a pointer.
 * Construction takes the most recently freed slot before growing the table; destruction clears the
 * slot, bumps its generation and puts it on the free list.
 */
#include "engine/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Never shrinks; freed slots are reused with a new generation.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1); // slot 0 stays unused so index 0 never resolves
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

} // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    id_ = {index, slots[index].generation};
}

Object::~Object() {
    auto& slot = Slots()[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    // A counter that wraps past 4294967295 lands on 0, which Resolve reads as none, so it restarts
    // at 1.
    if (slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
    if (id.generation == 0) return nullptr;
    const auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace engine
