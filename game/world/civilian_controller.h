#pragma once
// One civilian of the complex: walks between the city's target points on the
// walkable surface, pausing 3 to 9 s at each, stops to talk when the player
// speaks to it (turning to face the player for 4 s), and goes home through a
// door at night, where it switches itself off until the morning.

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"

namespace Corvane {

class CivilianController final : public engine::Behaviour {
public:
    static constexpr float kTalkSeconds = 4;

    engine::Ref<engine::NavMeshAgent> agent; // looked up on this object at each enable
    std::string Name;
    engine::Ref<engine::Animator> animator; // looked up on this object at each enable
    bool hasPath = false; // a walk to `target` was ordered and has not arrived yet
    engine::Ref<engine::Transform> target; // a target point, or the home door
    float lastCheckTime = 0; // scaled time of the last arrival
    std::vector<std::string> Conversations;
    float LastTimeSpeking = 0; // scaled time of the last talk
    bool isGoingHome = false; // on the way home, or at home

    // The player talks to this civilian.
    void SpeakwithHero();
    // The player walked away while it was talking: off to a random target point.
    void GoSomewhere();
    void GoToHome(engine::Transform* homeDoor);
    void SetTargetAndWalkToHome(engine::Transform* home);
    // Morning: back on where it stands, and on its way after a pause.
    void OutFromHome();
    // A pause and then a new target point, or on to the door when going home.
    // Start it on this civilian (StartWalk does).
    engine::Routine SetTargetAndWalk();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Starts a fresh walk routine; earlier ones go on.
    void StartWalk();
    void Face(engine::Transform& player, float dt);
    void CheckArrival(float now);
    void WalkTo(engine::Transform& point, float speed);
    // On to the door in `target`, at the walking speed.
    void WalkOnHome();
    void StopAgent();
    // Within the 4 s after talking; never before the first talk, though
    // LastTimeSpeking starts at 0.
    bool Talking(float now) const { return hasSpoken_ && now < LastTimeSpeking + kTalkSeconds; }
    bool hasSpoken_ = false;
    bool missingAgentReported_ = false;
};

} // namespace Corvane
