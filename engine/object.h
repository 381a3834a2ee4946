#pragma once
// Base of everything a Ref can point at. Each live object holds a slot in a
// process-wide table; freeing the object bumps the slot's generation, so every
// handle to it reads as empty from then on.

#include <cstdint>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 is "none"
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // nullptr when the id is stale or none.
    static Object* Resolve(ObjectId id);

private:
    ObjectId id_;
};

} // namespace engine
