/*
 * Builds a small populated city on top of the day clock and gives tests short accessors to its
 * parts. The constructor only stores a build function; the base fixture calls it after the clock
 * is built and before objects wake. That function adds the panel, the points, the civilians and
 * the schedule in turn, then runs moreBuild_ for a test's own changes. Counts and hooks therefore
 * have to be set before the gameplay is loaded, and the accessors used only after their objects
 * exist.
 */
#pragma once
// The day-clock fixture with people in it: the speech panel on the HUD, the
// city's points (two spawn points, three target points and two home doors on
// the fixture's ground, well away from the player's start) and civilians, each
// with its agent, its animator (the "Speed" float and the two talk triggers)
// and its trigger, listed by the schedule. The random source is seeded.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/objects.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/random.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "game/inventory/speech_manager.h"
#include "game/world/city_points_manager.h"
#include "game/world/civilian_controller.h"
#include "game/world/npc_manager.h"
#include "tests/game/world/day_night_fixture.h"

namespace Corvane::testing {

// Given to each built agent and also the base of the arrival tolerance in the tests, so both move
// together.
inline constexpr float kCivilianStoppingDistance = 0.5f;
inline const std::vector<glm::vec3> kSpawnAt = {{12, 0, 0}, {12, 0, 6}};
// The longest straight leg between two of these is about 22.4 units, some 20 s at the slowest walk
// of 1.1. Moving them further apart eats into the 40 s the tests allow for an arrival.
inline const std::vector<glm::vec3> kTargetsAt = {{20, 0, -8}, {24, 0, 8}, {16, 0, 14}};
inline const std::vector<glm::vec3> kDoorsAt = {{30, 0, 0}, {30, 0, 12}};

class CiviliansFixture : public DayNightFixture {
protected:
    // Seeding comes before the scene is built, so random picks made from then on start from the
    // same sequence in each test.
    CiviliansFixture() {
        engine::Random::Seed(7);
        // A derived fixture that assigns extraBuild_ again loses all of this; moreBuild_ is the
        // place for additions. The schedule follows the loop because it copies the finished list
        // of civilians.
        extraBuild_ = [this](GameplayScene& s) {
            BuildSpeech(s);
            BuildPoints();
            // Names count from 1 and indices from 0, so civilian(0) is "Civilian 1".
            for (int n = 0; n < civilianCount_; ++n) BuildCivilian("Civilian " + std::to_string(n + 1));
            BuildSchedule();
            if (moreBuild_) moreBuild_();
        };
    }

    // The index is not checked and must be below civilianCount_; the list stays empty until the
    // scene is built.
    CivilianController& civilian(std::size_t index = 0) { return *civilians_[index]; }
    engine::NavMeshAgent& agentOf(std::size_t index = 0) {
        return *civilian(index).GetComponent<engine::NavMeshAgent>();
    }
    engine::Animator& animatorOf(std::size_t index = 0) { return *civilian(index).GetComponent<engine::Animator>(); }
    NPCManager& schedule() { return *schedule_; }
    CityPointsManager& points() { return *points_; }
    // Looks the panel up through the static instance on each call, so it must not be used once a
    // test has destroyed the panel.
    SpeechManager& speech() { return *SpeechManager::instance; }
    bool SpeechShown() { return speech().Panel_Speech->activeSelf(); }

    // Whether the civilian is within `within` of one of `points`.
    bool NearOneOf(std::size_t index, const std::vector<engine::Ref<engine::Transform>>& points, float within) {
        // Measures in three dimensions and skips empty references; a distance of exactly `within`
        // does not count.
        const glm::vec3 at = civilian(index).transform().position();
        for (const auto& point : points)
            if (point && glm::length(at - point->position()) < within) return true;
        return false;
    }

    int civilianCount_ = 2;
    std::function<void()> moreBuild_; // after the rest, before anything wakes
    std::vector<engine::Ref<CivilianController>> civilians_;
    engine::Ref<NPCManager> schedule_;
    engine::Ref<CityPointsManager> points_;

private:
    void BuildSpeech(GameplayScene& s) {
        AddSpeechPanel(s.canvas->transform());
    }

    void BuildPoints() {
        auto& points = engine::CreateGameObject("CityPointsManager").AddComponent<CityPointsManager>();
        // Makes a named child of the manager at the given place and returns a reference that fits
        // any of the three lists. Entries keep the order of the constants, so Doors[1] lies at
        // kDoorsAt[1].
        auto place = [&](const std::string& name, glm::vec3 at) {
            engine::GameObject& point = engine::CreateGameObject(name, &points.transform());
            point.transform().SetPosition(at);
            return engine::Ref<engine::Transform>(&point.transform());
        };
        for (std::size_t i = 0; i < kSpawnAt.size(); ++i)
            points.SpawnPoints.push_back(place("Spawn " + std::to_string(i), kSpawnAt[i]));
        for (std::size_t i = 0; i < kTargetsAt.size(); ++i)
            points.TargetPoints.push_back(place("Target " + std::to_string(i), kTargetsAt[i]));
        for (std::size_t i = 0; i < kDoorsAt.size(); ++i)
            points.Doors.push_back(place("Door " + std::to_string(i), kDoorsAt[i]));
        points_ = &points;
    }

    void BuildCivilian(const std::string& name) {
        engine::GameObject& object = engine::CreateGameObject(name);
        // They all start on the first spawn point, whatever their number.
        object.transform().SetPosition(kSpawnAt[0]);
        auto& agent = object.AddComponent<engine::NavMeshAgent>();
        agent.stoppingDistance = kCivilianStoppingDistance;
        auto& animator = object.AddComponent<engine::Animator>();
        animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
        animator.AddParameter("Talk0", engine::AnimatorParameterType::Trigger);
        animator.AddParameter("Talk1", engine::AnimatorParameterType::Trigger);
        auto& zone = object.AddComponent<engine::SphereCollider>();
        zone.isTrigger = true;
        // Tests rely on this radius: a player 1.41 units away is inside, one 3.16 or 4.12 away is
        // outside.
        zone.radius = 2;
        auto& civilian = object.AddComponent<CivilianController>();
        civilian.Name = name;
        civilian.Conversations = {"Lovely day.", "The pool is great.", "Keep up the good work!"};
        civilians_.emplace_back(&civilian);
    }

    void BuildSchedule() {
        auto& schedule = engine::CreateGameObject("NPCManager").AddComponent<NPCManager>();
        // This is a copy, so a civilian added to civilians_ afterwards is not on the schedule.
        schedule.Civilians = civilians_;
        schedule_ = &schedule;
    }
};

} // namespace Corvane::testing
