#pragma once
// Shared by the physics tests: the engine scene fixture with builders for
// colliders and bodies, and a behaviour that writes the physics messages it
// receives to the event log as "<label>.<Message> <other object>".

#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/transform.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {

class ContactRecorder : public Behaviour {
public:
    ContactRecorder(EventLog* eventLog, std::string eventLabel) : log(eventLog), label(std::move(eventLabel)) {}

    EventLog* log;
    std::string label;
    Collision lastCollision; // a copy of the last collision message

    void OnTriggerEnter(Collider& other) override { Record("OnTriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Record("OnTriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Record("OnTriggerExit", other); }
    void OnCollisionEnter(Collision& c) override { Record("OnCollisionEnter", *c.collider), lastCollision = c; }
    void OnCollisionStay(Collision& c) override { Record("OnCollisionStay", *c.collider), lastCollision = c; }
    void OnCollisionExit(Collision& c) override { Record("OnCollisionExit", *c.collider), lastCollision = c; }

private:
    void Record(std::string_view message, const Collider& other) {
        log->push_back(label + "." + std::string(message) + " " + other.name());
    }
};

class PhysicsFixture : public SceneFixture {
protected:
    GameObject& Object(std::string name, glm::vec3 position, Transform* parent = nullptr) {
        GameObject& object = engine.CreateObject(std::move(name), parent);
        object.transform().SetPosition(position);
        return object;
    }
    BoxCollider& Box(std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f), bool trigger = false) {
        BoxCollider& box = Object(std::move(name), position).AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    SphereCollider& Sphere(std::string name, glm::vec3 position, float radius = 0.5f, bool trigger = false) {
        SphereCollider& sphere = Object(std::move(name), position).AddComponent<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        return sphere;
    }
    // A flat floor whose top is at y = 0.
    BoxCollider& Ground(float halfWidth = 50) {
        return Box("Ground", {0, -0.5f, 0}, {2 * halfWidth, 1, 2 * halfWidth});
    }
    ContactRecorder& Listen(GameObject& object, std::string label = {}) {
        return object.AddComponent<ContactRecorder>(&log, label.empty() ? object.name : std::move(label));
    }
    // Fixed steps until `done` or the frame budget runs out; the frames used.
    template <class Done>
    int StepUntil(const Done& done, int maxFrames) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (done()) return frame;
        }
        return -1;
    }
};

} // namespace engine::test
