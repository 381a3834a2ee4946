#pragma once
// The prize wheel: the winning segment is drawn before the wheel moves; the
// wheel then turns 10 to 14 whole turns plus the segment's angle over 5 to 9
// seconds along the scene's easing curve, and the segment's coins are paid
// into the menu coins. The prize is the drawn segment, never a reading of
// where the wheel stopped.

#include <vector>

#include "engine/animation_curve.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Ostrell {

class RewardItemComponent;

class SpinWheelController final : public engine::Behaviour {
public:
    struct RewardItem {
        engine::SpriteRef icon;
        int count = 0;
    };

    // Reached by the rewarded-ad grant of a spin.
    static inline engine::Ref<SpinWheelController> ins;
    std::vector<RewardItem> rewards; // segment i sits at i * 360 / n degrees
    std::vector<engine::Ref<RewardItemComponent>> rewardItemComponents;
    engine::Ref<engine::Transform> Wheel;
    engine::AnimationCurve Curve; // elapsed fraction to turn fraction; reaches 1 at or after 1
    engine::Ref<engine::Collider2D> SpinWheelArrowCollider; // the needle's trigger, enabled while spinning
    engine::Ref<engine::GameObject> ResultPanel;            // optional; has the animation state "clip"
    engine::Ref<engine::Image> ResultIcon;
    engine::Ref<engine::Text> ResultCount;
    bool _isStarted = false;
    float _startAngle = 0;
    float _endAngle = 0;
    int _randomRewardIndex = 0;
    float _currentRotationTime = 0;
    float _maxRotationTime = 0;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void ApplyValues();
    void TurnWheel();
    void SpinFromRewarded();
    void NeedleTick();
    void ShowResult(int resultIndex);
    void HideResult();
    void Close();

private:
    void StepSpin();
    engine::Routine PrizeRoutine(int resultIndex);
};

} // namespace Ostrell
