#pragma once
// What the engine asks of each of the worlds it holds (physics, the planar
// triggers, navigation). The engine calls them itself, in a fixed order; see
// Engine::Step and Engine::BuildScene.

namespace engine {

class World {
public:
    virtual ~World() = default;
    // Once per fixed step, after every FixedUpdate of that step.
    virtual void FixedStep(float dt) = 0;
    // The outgoing scene's objects are gone; the next scene is not built yet.
    virtual void SceneUnloaded() = 0;
};

} // namespace engine
