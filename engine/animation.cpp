/*
 * Plays one clip at a time: each clip used gets a state with its time and speed, and playing_
 * points at the running state or is null. Play finds a state and Begin sets its starting time.
 * From then on AdvanceTime moves that time, wraps or clamps it by the clip's mode, and has Sample
 * write the pose. While the component is inactive or disabled, the time stands still.
 */
#include "engine/animation.h"

#include <cmath>

#include <string>

#include "engine/animation_sampler.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace engine {

void Animation::AddClip(AnimationClipRef c) {
    if (c) StateFor(c);
}

AnimationState* Animation::StateFor(const AnimationClipRef& c) {
    // A different clip with a name already known gets the existing state, which keeps its own
    // clip.
    for (auto& s : states_)
        if (s->clip == c || s->clip->name == c->name) return s.get();
    // Each state is its own heap object, so playing_ and the pointers State returns stay valid
    // when the vector grows.
    states_.push_back(std::make_unique<AnimationState>(AnimationState{c, 0, 1}));
    return states_.back().get();
}

AnimationState* Animation::State(std::string_view name) {
    for (auto& s : states_)
        if (s->clip->name == name) return s.get();
    if (clip && clip->name == name) return StateFor(clip);
    return nullptr;
}

void Animation::Begin(AnimationState& state) {
    // Forward always starts at 0. Backward on a clip of length 2 starts at 2 if the time is 0, but
    // from 0.5 it carries on at 0.5.
    state.time = state.speed < 0 && state.time <= 0 ? state.length() : (state.speed < 0 ? state.time : 0);
    playing_ = &state;
    ++playCount_;
}

bool Animation::Play() {
    if (!clip) return false;
    Begin(*StateFor(clip));
    return true;
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = State(name);
    // An unknown name leaves the clip now playing untouched.
    if (!s) {
        Log::Error("The animation state " + std::string(name) + " could not be played on '" + this->name() +
                   "' because it has no such clip");
        return false;
    }
    Begin(*s);
    return true;
}

void Animation::Stop() { playing_ = nullptr; }

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->clip->name == name; }

void Animation::Awake() {
    if (clip) StateFor(clip);
    if (playAutomatically) Play();
}

void Animation::AdvanceTime(float scaledDt, float) {
    if (!playing_ || !IsActiveAndEnabled()) return;
    AnimationState& s = *playing_;
    s.time += scaledDt * s.speed;
    const float len = s.length();
    const WrapMode mode = s.clip->wrapMode;
    if ((mode == WrapMode::Loop || mode == WrapMode::PingPong) && len > 0) {
        // Kept within one period: a huge step must not spin a subtraction loop.
        const float period = mode == WrapMode::Loop ? len : 2 * len;
        s.time = std::isfinite(s.time) ? std::fmod(s.time, period) : 0.0f;
        // fmod keeps the sign: in a loop of length 2, a time of -0.5 becomes 1.5.
        if (s.time < 0) s.time += period;
        if (s.time >= period) s.time = 0; // -tiny + period rounds up to period
    } else if (s.time >= len) {
        // ClampForever is held here with playing_ still set, and so is a looping clip of zero
        // length.
        s.time = len;
        if (mode == WrapMode::Once) playing_ = nullptr;
    } else if (s.time <= 0 && s.speed < 0) {
        s.time = 0;
        if (mode == WrapMode::Once) playing_ = nullptr;
    }
    // Also runs when playing_ was cleared just above, so a Once clip still writes its end pose; s
    // refers to the state, which lives on in states_.
    Sample(s);
}

void Animation::Sample(const AnimationState& state) {
    const AnimationClip& c = *state.clip;
    if (c.tracks.empty()) return;
    std::string missing;
    // The clip is sampled before the check for an earlier report, so a clip already logged still
    // moves the targets it has.
    if (SampleClip(c, WrapClipTime(c.wrapMode, state.time, c.length), transform(), &missing) ||
        reportedMissing_ == &c)
        return;
    reportedMissing_ = &c; // once per clip, not every frame
    Log::Error("Animation: the clip " + c.name + " on '" + name() + "' moves nothing at '" + missing + "'");
}

} // namespace engine
