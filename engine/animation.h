#pragma once
// Clip animation: named clips, one playing at a time, on scaled time, each
// frame's pose written through the sampler. A negative speed plays backward,
// from the end when started at 0. A clip that stops (Once) leaves the pose of
// the end it reached: its last one forward, its first one backward.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation_clip.h"
#include "engine/component.h"

namespace engine {

struct AnimationState {
    AnimationClipRef clip;
    float time = 0;
    float speed = 1;
    float length() const { return clip ? clip->length : 0; }
    const std::string& name() const { return clip->name; }
};

class Animation final : public Behaviour {
public:
    AnimationClipRef clip; // the default clip
    bool playAutomatically = false;

    void AddClip(AnimationClipRef c);
    // Plays the default clip; false when there is none.
    bool Play();
    // Plays the named clip from its start; false (and logged) when unknown.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    // nullptr when the clip is unknown.
    AnimationState* State(std::string_view name);
    const AnimationState* Playing() const { return playing_; }
    // How many times a clip was started, for what a person would have seen.
    int PlayCount() const { return playCount_; }

    void Awake() override;
    void AdvanceTime(float scaledDt, float unscaledDt) override;

private:
    AnimationState* StateFor(const AnimationClipRef& c);
    // Not named Start: that would hide the lifecycle callback.
    void Begin(AnimationState& state);
    void Sample(const AnimationState& state);
    std::vector<std::unique_ptr<AnimationState>> states_;
    AnimationState* playing_ = nullptr;
    int playCount_ = 0;
    const AnimationClip* reportedMissing_ = nullptr; // the last clip whose missing target was logged
};

} // namespace engine
