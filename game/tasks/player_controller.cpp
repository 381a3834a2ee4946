/*
 * Builds and draws a guide line from this object to `target` by walking towards it in steps and
 * testing the way with linecasts. LateUpdate drives it: by comparing the current inputs with those
 * saved in `plan_`, it keeps the last path, moves only its ends, or calculates and draws a new
 * one. CalculateSimplePath only fills `pathPoints`, so DrawPath has to follow it. ClearPath also
 * drops `plan_`, which forces a build at the next LateUpdate that has a target.
 */
#include "game/tasks/player_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <glm/gtc/quaternion.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/time.h"

namespace {

// Tried in this order, so the smallest turn wins, and of two equal turns the positive one.
constexpr std::array<float, 6> kDetourAngles = {45, -45, 90, -90, 135, -135};
constexpr float kMapLineHeight = 0.05f;
// At or below this length a vector is not normalised, which avoids a division by zero.
constexpr float kNoDirectionDistance = 0.00001f;
constexpr glm::vec3 kUp = {0, 1, 0};

void ResetLine(engine::LineRenderer& line, float width) {
    line.startWidth = width;
    line.endWidth = width;
    line.SetPositionCount(0);
}

} // namespace

void PlayerController::OnEnable() {
    ins = this;
    worldLine = GetComponent<engine::LineRenderer>();
    if (worldLine) ResetLine(*worldLine, worldLineWidth);
    else engine::Log::Error("PlayerController: '" + gameObject().name + "' has no LineRenderer for the guide line");
    if (mapLine) ResetLine(*mapLine, mapLineWidth);
    pathPoints.clear();
    // The lines were just emptied, so the next LateUpdate must build again instead of keeping the
    // old path.
    plan_.reset();
}

void PlayerController::LateUpdate() {
    const engine::Transform* goal = target.Get();
    if (!goal) {
        ClearPath();
        return;
    }
    const Plan now = PlanNow(*goal);
    if (plan_ && StillHolds(now)) return;
    // A walk, not a jump: an end that moved a path step or more rebuilds at once.
    if (plan_ && SameTargetAndSettings(now) && now.at < plan_->at + kMovingReplanSeconds &&
        glm::distance(now.from, plan_->from) < stepDistance && glm::distance(now.goal, plan_->goal) < stepDistance) {
        // `plan_` is left as it was, so distance and time keep counting from the last build and
        // not from the last frame.
        FollowEnds(now);
        return;
    }
    CalculateSimplePath();
    if (pathPoints.size() > 1) DrawPath();
    else ClearPath();
    // Set last, because ClearPath resets it; a build that gave no line is thus remembered too and
    // not repeated every frame.
    plan_ = now;
}

PlayerController::Plan PlayerController::PlanNow(const engine::Transform& goal) const {
    // Aggregate initialisation: the values must keep the order of Plan's fields.
    return {&goal,          transform().position(), goal.position(), obstacleLayer,     pathfindingHeight,
            stepDistance,   maxPathPoints,          avoidanceDistance, engine::Time::time()};
}

bool PlayerController::StillHolds(const Plan& now) const {
    const Plan& last = *plan_;
    return SameTargetAndSettings(now) && glm::distance(now.from, last.from) <= kReplanDistance &&
           glm::distance(now.goal, last.goal) <= kReplanDistance && now.at < last.at + kReplanSeconds;
}

// Needs `plan_` to be set, as StillHolds does. The target is compared by address; how far it moved
// is left to the callers.
bool PlayerController::SameTargetAndSettings(const Plan& now) const {
    const Plan& last = *plan_;
    return now.target == last.target && now.obstacleLayer == last.obstacleLayer &&
           now.pathfindingHeight == last.pathfindingHeight && now.stepDistance == last.stepDistance &&
           now.maxPathPoints == last.maxPathPoints && now.avoidanceDistance == last.avoidanceDistance;
}

// Between two builds: the line starts where the player is and, when it reached
// the target, ends where the target is.
void PlayerController::FollowEnds(const Plan& now) {
    if (pathPoints.size() < 2) return;
    const std::size_t last = pathPoints.size() - 1;
    pathPoints.front() = now.from;
    // When the walk stopped short, the last point is not the target and stays where it is.
    if (endsAtGoal_) pathPoints[last] = now.goal;
    const int lastIndex = static_cast<int>(last);
    // Matching the count first keeps both indexes valid if the line holds a different number of
    // points.
    if (worldLine && worldLine->positionCount() == lastIndex + 1) {
        worldLine->SetPosition(0, pathPoints.front());
        worldLine->SetPosition(lastIndex, pathPoints[last]);
    }
    if (mapLine && mapLine->positionCount() == lastIndex + 1) {
        mapLine->SetPosition(0, {pathPoints.front().x, kMapLineHeight, pathPoints.front().z});
        mapLine->SetPosition(lastIndex, {pathPoints[last].x, kMapLineHeight, pathPoints[last].z});
    }
}

void PlayerController::ClearTarget() {
    target.Reset();
    ClearPath();
}

void PlayerController::ClearPath() {
    if (worldLine) worldLine->SetPositionCount(0);
    if (mapLine) mapLine->SetPositionCount(0);
    pathPoints.clear();
    plan_.reset();
}

void PlayerController::CalculateSimplePath() {
    pathPoints.clear();
    endsAtGoal_ = false;
    const engine::Transform* goalTransform = target.Get();
    if (!goalTransform) return;
    glm::vec3 current = transform().position();
    const glm::vec3 goal = goalTransform->position();
    pathPoints.push_back(current);

    int clearSteps = -1; // steps ahead on the straight way to the goal known to be clear; -1: not known
    // Stops within one step of the goal: a target 7 away on a clear way, with step 2, gives points
    // at 0, 2, 4 and 6, and the goal is added after the loop.
    for (int steps = 0; glm::distance(current, goal) > stepDistance && steps < maxPathPoints; ++steps) {
        const glm::vec3 toGoal = goal - current;
        const float distance = glm::length(toGoal);
        const glm::vec3 direction = distance > kNoDirectionDistance ? toGoal / distance : glm::vec3(0);
        const glm::vec3 next = current + direction * stepDistance;
        // The count is spent one step at a time, so one ray can serve a whole straight run. A
        // fresh 0 means the next step is blocked and leads directly to the detour, while -1 falls
        // back to testing that single step. After a detour the count is not positive, so the new
        // direction gets its own ray.
        if (clearSteps <= 0) clearSteps = ClearStepsAhead(current, direction, distance, maxPathPoints - steps);
        if (clearSteps > 0) {
            --clearSteps;
            current = next;
        } else if (clearSteps < 0 && IsPathClear(current, next)) {
            current = next;
        } else if (const std::optional<glm::vec3> detour = FindAvoidancePoint(current, direction)) {
            current = *detour;
        } else {
            const glm::vec3 halfStep = current + direction * (stepDistance * 0.5f);
            if (!IsPathClear(current, halfStep)) break; // walled in: the line ends here
            current = halfStep;
        }
        pathPoints.push_back(current);
    }
    // With step 2, a walk that stopped 3 away still ends at the goal, and one that stopped 5 away
    // ends where it is.
    endsAtGoal_ = glm::distance(current, goal) <= stepDistance * 2;
    if (endsAtGoal_) pathPoints.push_back(goal);
}

// The steps straight towards the goal that one ray finds clear, up to the last
// step the walk would take: those before the first thing it meets, so 0 when
// the next step is blocked; -1 when it cannot tell.
int PlayerController::ClearStepsAhead(glm::vec3 from, glm::vec3 direction, float toGoal, int stepsLeft) const {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(stepDistance > 0) || direction == glm::vec3(0)) return -1;
    // One less than the steps covering the distance, since the walk stops within a step of the
    // goal: 7 away with step 2 gives 4 - 1 = 3.
    const int steps = std::min(stepsLeft, static_cast<int>(std::ceil(toGoal / stepDistance)) - 1);
    if (steps <= 0) return -1;
    const glm::vec3 lift = kUp * pathfindingHeight;
    const float length = stepDistance * static_cast<float>(steps);
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(from + lift, from + lift + direction * length, hit, obstacleLayer)) return steps;
    // Rounds down to whole steps: a hit 5 away with step 2 leaves 2 clear ones.
    return static_cast<int>(hit.distance / stepDistance);
}

bool PlayerController::IsPathClear(glm::vec3 from, glm::vec3 to) const {
    // Both ends are raised equally, so on level ground things lower than pathfindingHeight do not
    // block the way.
    const glm::vec3 lift = kUp * pathfindingHeight;
    return !engine::Physics::Linecast(from + lift, to + lift, obstacleLayer);
}

std::optional<glm::vec3> PlayerController::FindAvoidancePoint(glm::vec3 from, glm::vec3 originalDirection) const {
    for (const float angle : kDetourAngles) {
        const glm::vec3 turned = glm::angleAxis(glm::radians(angle), kUp) * originalDirection;
        const glm::vec3 candidate = from + turned * avoidanceDistance;
        if (IsPathClear(from, candidate)) return candidate;
    }
    return std::nullopt;
}

void PlayerController::DrawPath() {
    if (pathPoints.size() < 2) {
        ClearPath();
        return;
    }
    const int count = static_cast<int>(pathPoints.size());
    if (worldLine) {
        worldLine->SetPositionCount(count);
        for (int i = 0; i < count; ++i) worldLine->SetPosition(i, pathPoints[static_cast<std::size_t>(i)]);
    }
    if (mapLine) {
        mapLine->SetPositionCount(count);
        for (int i = 0; i < count; ++i) {
            const glm::vec3 point = pathPoints[static_cast<std::size_t>(i)];
            mapLine->SetPosition(i, {point.x, kMapLineHeight, point.z});
        }
    }
}

const engine::MessageTable& PlayerController::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::Of<PlayerController>({
        {"ClearTarget", &PlayerController::ClearTarget},
        {"ClearPath", &PlayerController::ClearPath},
    });
    return table;
}
