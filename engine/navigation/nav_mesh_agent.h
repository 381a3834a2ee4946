#pragma once
// Walks its object over the walkable surface: given a destination it takes
// the shortest path, speeds up and slows down at `acceleration`, stops
// `stoppingDistance` short of the end and turns to face where it goes. When
// enabled it stands itself on the surface nearby. The path stays (hasPath)
// after arriving, until a new destination, ResetPath or disabling.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"

namespace engine {

class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120; // degrees per second
    float acceleration = 8;
    float stoppingDistance = 0;
    bool updateRotation = true;
    bool isStopped = false; // holds it where it is; the path stays

    // False (and no path) when the agent or the destination is off the surface.
    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }
    glm::vec3 velocity() const { return velocity_; }
    // Along what is left of the path; 0 without one.
    float remainingDistance() const;
    bool isOnNavMesh() const { return onNavMesh_; }
    // Moves to the surface point nearest `position`, dropping the path.
    bool Warp(glm::vec3 position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Walk(float distance);
    void Face(glm::vec3 direction, float dt);

    std::vector<glm::vec3> corners_; // the path still ahead, starting with the last corner passed
    std::size_t nextCorner_ = 0;
    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool onNavMesh_ = false;
};

} // namespace engine
