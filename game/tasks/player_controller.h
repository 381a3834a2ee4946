#pragma once
// The guide line: a path from the player to `target` that steps around
// obstacles, drawn in the world and, flattened, on the map. It moves nothing.
// The path is rebuilt from scratch after the Updates of a frame in which the
// target or a setting changed, or kReplanSeconds (scaled) passed, so that the
// world moving around a still player shows soon. An end that moved more than
// kReplanDistance rebuilds it too, but at most once every
// kMovingReplanSeconds while the ends move less than a path step: in between,
// the line's ends follow the player and the target every frame and its middle
// stays (a walking player would otherwise
// cast the whole path again each frame). Otherwise the last path stays (for a
// still player in a still world, the same path).

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/message_table.h"
#include "engine/physics/layer_mask.h"
#include "engine/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/transform.h"

class PlayerController final : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerController> ins; // the instance enabled last
    engine::Ref<engine::LineRenderer> worldLine;     // the one on this object, taken when enabled
    engine::Ref<engine::LineRenderer> mapLine;       // optional
    std::vector<glm::vec3> pathPoints;
    engine::Ref<engine::Transform> target; // none: no line
    float worldLineWidth = 0.2f;
    float mapLineWidth = 0.5f;
    int obstacleLayer = engine::LayerMask::kAllLayers;
    float pathfindingHeight = 1; // above both ends of every tested segment
    float stepDistance = 2;
    int maxPathPoints = 50; // most steps per frame
    float avoidanceDistance = 1;

    // Entry points for scene events.
    void SetTarget(engine::Transform* newTarget) { target = newTarget; }
    void ClearTarget();

    void ClearPath();
    void CalculateSimplePath();
    bool IsPathClear(glm::vec3 from, glm::vec3 to) const;
    // The first clear point one avoidance step from `from`, turned 45, -45,
    // 90, -90, 135 or -135 degrees about the vertical from the blocked
    // direction; none when all six are blocked.
    std::optional<glm::vec3> FindAvoidancePoint(glm::vec3 from, glm::vec3 originalDirection) const;
    void DrawPath();

    void OnEnable() override;
    void LateUpdate() override;
    const engine::MessageTable& Messages() const override;

    static constexpr float kReplanDistance = 0.05f;
    static constexpr double kReplanSeconds = 0.25;
    static constexpr double kMovingReplanSeconds = 0.25;

private:
    // What the drawn path was built from.
    struct Plan {
        const engine::Transform* target;
        glm::vec3 from;
        glm::vec3 goal;
        int obstacleLayer;
        float pathfindingHeight;
        float stepDistance;
        int maxPathPoints;
        float avoidanceDistance;
        double at; // scaled time
    };
    Plan PlanNow(const engine::Transform& goal) const;
    bool SameTargetAndSettings(const Plan& now) const;
    int ClearStepsAhead(glm::vec3 from, glm::vec3 direction, float toGoal, int stepsLeft) const;
    bool endsAtGoal_ = false; // the last build reached the target
    void FollowEnds(const Plan& now);
    bool StillHolds(const Plan& now) const;
    std::optional<Plan> plan_; // none: build at the next LateUpdate
};
