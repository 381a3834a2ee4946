#pragma once
// What a behaviour derives from (beside Behaviour) to hear planar trigger
// contacts of the colliders on its object; see PhysicsWorld2D for when.

namespace engine {

class Collider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    // `other` is valid for the duration of the call only.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

} // namespace engine
