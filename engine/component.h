#pragma once
// Components live on game objects; behaviours are components with an enabled
// flag and the lifecycle callbacks.
//
// Lifecycle, in creation order within a scene:
//   Awake       once, when the object is first active in the hierarchy, even if
//               the behaviour is disabled;
//   OnEnable    each time it becomes enabled and active (synchronously, inside
//               SetActive / SetEnabled, parents before children);
//   Start       once, before its first Update, after it was first enabled; a
//               behaviour destroyed in its creation frame never gets it;
//   FixedUpdate, Update, LateUpdate, OnGUI   per frame (see Engine::Step);
//   OnDisable   when it stops being enabled and active, also before OnDestroy;
//   OnDestroy   at the end of the frame it was destroyed in;
//   OnApplicationFocus  when the application gains or loses focus.
// A phase is only called for classes that override it (see PhaseMask).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/message_table.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A class's own key: one address per class in the program, compared as a
// pointer where a type_info compare could fall back to comparing names.
using TypeKey = const void*;
template <class T>
inline constexpr char kTypeKeyAnchor = 0;
template <class T>
constexpr TypeKey TypeKeyOf() {
    return &kTypeKeyAnchor<std::remove_cv_t<T>>;
}

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    template <class T>
    T* GetComponent() const;

    // The key of the class it was made as (set when it is attached to its object).
    TypeKey typeKey() const { return typeKey_; }

    // The physics messages its class overrides (kPhaseTriggerMessages,
    // kPhaseCollisionMessages), known when it is added: they are sent only
    // where they are heard. Set only on behaviours.
    std::uint32_t physicsMessages() const { return physicsMessages_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr; // the owner outlives its components
    TypeKey typeKey_ = nullptr;
    std::uint64_t creationOrder_ = 0;
    std::uint32_t physicsMessages_ = 0;
};

enum PhaseBit : std::uint32_t {
    kPhaseFixedUpdate = 1u << 0,
    kPhaseUpdate = 1u << 1,
    kPhaseLateUpdate = 1u << 2,
    kPhaseOnGUI = 1u << 3,
    kPhaseAdvance = 1u << 4,
    kPhaseFocus = 1u << 5,
    kPhaseTriggerMessages = 1u << 6,   // OnTriggerEnter, Stay or Exit
    kPhaseCollisionMessages = 1u << 7, // OnCollisionEnter, Stay or Exit
};
using PhaseMask = std::uint32_t;

class Behaviour : public Component {
public:
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lifecycle callbacks; public so the engine can tell which ones a class overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Physics messages, sent in the fixed step to every active and enabled
    // behaviour on the collider's object and on its rigid body's object (see
    // engine/physics/physics_world.h for when exits come).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    // Engine components that follow time (audio, animation) override this; it
    // runs at the end of every frame, even while disabled.
    virtual void AdvanceTime(float /*scaledDt*/, float /*unscaledDt*/) {}

    // The by-name operations of the class (Invoke, SendMessage).
    virtual const MessageTable& Messages() const { return MessageTable::Empty(); }

    // Delayed and repeating calls by name, on scaled time. They keep firing
    // while the object is inactive and die with the behaviour.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Runs the routine at once up to its first suspension. Routines stop when
    // the object is deactivated or destroyed. An inactive host starts nothing
    // (logged) and gets an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

private:
    friend class GameObject;
    friend class Engine;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    bool awaitingBuild_ = false; // created inside a scene or prefab build
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyQueued_ = false;
    bool dying_ = false;         // being freed at this end of frame
    PhaseMask phases_ = 0;
};

template <class T>
constexpr PhaseMask PhasesOf() {
    PhaseMask m = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>) m |= kPhaseFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>) m |= kPhaseUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>) m |= kPhaseLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Behaviour::OnGUI)>) m |= kPhaseOnGUI;
        if constexpr (!std::is_same_v<decltype(&T::AdvanceTime), decltype(&Behaviour::AdvanceTime)>) m |= kPhaseAdvance;
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus), decltype(&Behaviour::OnApplicationFocus)>) m |= kPhaseFocus;
        if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Behaviour::OnTriggerEnter)> ||
                      !std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Behaviour::OnTriggerStay)> ||
                      !std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Behaviour::OnTriggerExit)>)
            m |= kPhaseTriggerMessages;
        if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), decltype(&Behaviour::OnCollisionEnter)> ||
                      !std::is_same_v<decltype(&T::OnCollisionStay), decltype(&Behaviour::OnCollisionStay)> ||
                      !std::is_same_v<decltype(&T::OnCollisionExit), decltype(&Behaviour::OnCollisionExit)>)
            m |= kPhaseCollisionMessages;
    }
    return m;
}

} // namespace engine
