#include "game/world/civilian_controller.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "game/inventory/speech_manager.h"
#include "game/player/hero_player_script.h"
#include "game/world/city_points_manager.h"

namespace Corvane {
namespace {

constexpr int kShortestPause = 3; // whole seconds, both ends included
constexpr int kLongestPause = 9;
constexpr float kWalkSpeedMin = 1.1f;
constexpr float kWalkSpeedMax = 1.2f;
constexpr float kHomeSpeedMin = 1.5f;
constexpr float kHomeSpeedMax = 1.75f;
constexpr float kArrivalCheckEvery = 0.5f;
// The agent brakes to stand exactly at its stopping distance, on a surface
// that may lie up to this much above or below the ground it was baked from;
// without the margin a civilian would stand short of every point for good.
constexpr float kArrivalMargin = 0.25f;
constexpr float kTurnRate = 2; // slerp factor per second of frame time
constexpr const char* kSpeedParameter = "Speed";

float Now() { return static_cast<float>(engine::Time::time()); }

float WalkSpeed() { return engine::Random::Range(kWalkSpeedMin, kWalkSpeedMax); }

CityPointsManager* Points() {
    CityPointsManager* points = CityPointsManager::Instance.Get();
    if (!points) engine::Log::Error("CivilianController: no CityPointsManager in the scene");
    return points;
}

} // namespace

void CivilianController::OnEnable() {
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    if (!agent && !missingAgentReported_) {
        engine::Log::Error("CivilianController: '" + gameObject().name + "' has no NavMeshAgent");
        missingAgentReported_ = true;
    }
    StartWalk();
}

void CivilianController::Start() {
    const CityPointsManager* points = Points();
    if (!points) return;
    const std::optional<glm::vec3> spawn = points->GetRandomSpawnPoint();
    if (!spawn) return;
    // Off and on again, so the agent stands itself on the surface at the new place.
    engine::NavMeshAgent* walker = agent.Get();
    if (walker) walker->SetEnabled(false);
    transform().SetPosition(*spawn);
    if (walker) walker->SetEnabled(true);
}

void CivilianController::Update() {
    engine::NavMeshAgent* walker = agent.Get();
    if (!walker) return;
    if (engine::Animator* animation = animator.Get())
        animation->SetFloat(kSpeedParameter, glm::length(walker->velocity()));

    const float now = Now();
    if (Talking(now)) {
        walker->isStopped = true;
        if (const HeroPlayerScript* hero = HeroPlayerScript::Instance.Get())
            Face(hero->transform(), engine::Time::deltaTime());
    }
    CheckArrival(now);
}

void CivilianController::Face(engine::Transform& player, float dt) {
    const glm::vec3 towards = player.position() - transform().position();
    if (glm::length(towards) < 1e-5f) return;
    const glm::quat goal = engine::LookRotation(glm::normalize(towards));
    transform().SetRotation(glm::slerp(transform().rotation(), goal, std::clamp(kTurnRate * dt, 0.0f, 1.0f)));
}

void CivilianController::CheckArrival(float now) {
    engine::NavMeshAgent* walker = agent.Get();
    if (!hasPath || Talking(now) || !walker->hasPath()) return;
    if (!(now > lastCheckTime + kArrivalCheckEvery)) return;
    const engine::Transform* point = target.Get();
    if (!point) return;
    const float distance = glm::length(transform().position() - point->position());
    if (!(distance < walker->stoppingDistance + kArrivalMargin)) return;
    lastCheckTime = now;
    hasPath = false;
    if (isGoingHome) {
        // In through the door.
        walker->isStopped = true;
        gameObject().SetActive(false);
        return;
    }
    StartWalk();
}

void CivilianController::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) StartWalk();
}

void CivilianController::SpeakwithHero() {
    LastTimeSpeking = Now();
    hasSpoken_ = true;
    StopAgent();
    const std::string trigger = "Talk" + std::to_string(engine::Random::Range(0, 2));
    if (engine::Animator* animation = animator.Get()) animation->SetTrigger(trigger);
    if (Conversations.empty()) {
        engine::Log::Error("CivilianController: '" + gameObject().name + "' has no Conversations");
        return;
    }
    const int line = engine::Random::Range(0, static_cast<int>(Conversations.size()));
    SpeechManager* speech = SpeechManager::instance.Get();
    if (!speech) {
        engine::Log::Error("CivilianController: no SpeechManager to show the line of '" + Name + "'");
        return;
    }
    speech->Show_Speach(Conversations[static_cast<std::size_t>(line)], Name, &gameObject());
}

void CivilianController::GoSomewhere() {
    // On the way home a civilian goes on to its door: it goes in only there.
    if (isGoingHome) return WalkOnHome();
    const CityPointsManager* points = Points();
    engine::Transform* point = points ? points->GetRandomTargetPoint() : nullptr;
    if (!point) return;
    target = point;
    WalkTo(*point, WalkSpeed());
}

void CivilianController::GoToHome(engine::Transform* homeDoor) {
    hasPath = false;
    isGoingHome = true;
    // Kept even while switched off, so a civilian switched on at night makes for its door.
    if (homeDoor) target = homeDoor;
    SetTargetAndWalkToHome(homeDoor);
}

void CivilianController::SetTargetAndWalkToHome(engine::Transform* home) {
    // At home already, or switched off: it stays where it is.
    if (!gameObject().activeSelf()) return;
    if (!home) {
        engine::Log::Error("CivilianController: '" + gameObject().name + "' has no home door to go to");
        return;
    }
    target = home;
    WalkTo(*home, engine::Random::Range(kHomeSpeedMin, kHomeSpeedMax));
}

void CivilianController::OutFromHome() {
    // A first enable here starts a walk routine while still going home.
    gameObject().SetActive(true);
    hasPath = false;
    isGoingHome = false;
    StartWalk();
}

engine::Routine CivilianController::SetTargetAndWalk() {
    if (!gameObject().activeSelf()) co_return;
    if (!isGoingHome) {
        StopAgent();
        co_await engine::Wait{static_cast<float>(engine::Random::Range(kShortestPause, kLongestPause + 1))};
        // Sent home meanwhile, it is already on its way to its door.
        if (!isGoingHome) GoSomewhere();
        co_return;
    }
    WalkOnHome();
}

void CivilianController::WalkOnHome() {
    if (engine::Transform* home = target.Get()) WalkTo(*home, WalkSpeed());
    else engine::Log::Error("CivilianController: '" + gameObject().name + "' has no door to walk on to");
}

void CivilianController::StartWalk() {
    // Routines only run on an object active in the scene.
    if (!gameObject().activeInHierarchy()) return;
    StartRoutine(SetTargetAndWalk());
}

void CivilianController::WalkTo(engine::Transform& point, float speed) {
    engine::NavMeshAgent* walker = agent.Get();
    if (!walker) return;
    walker->speed = speed;
    walker->isStopped = false;
    if (!walker->SetDestination(point.position()))
        engine::Log::Warning("CivilianController: '" + gameObject().name + "' finds no way to '" +
                             point.gameObject().name + "'");
    hasPath = true;
}

void CivilianController::StopAgent() {
    if (engine::NavMeshAgent* walker = agent.Get()) walker->isStopped = true;
}

} // namespace Corvane
