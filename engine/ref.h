#pragma once
// A weak handle to an engine object. Reads as empty once the target is freed,
// even within the same frame as its end-of-frame destruction. Every reference
// one component keeps to another object, and every static Instance, is a Ref.

#include <type_traits>

#include "engine/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // nullptr when empty or stale.
    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True once set to a target, even if that target is gone now.
    bool WasSet() const { return id_.generation != 0; }
    void Reset() { id_ = {}; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    ObjectId id_;
};

} // namespace engine
