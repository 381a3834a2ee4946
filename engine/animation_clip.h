#pragma once
// What a clip moves: tracks, each a curve over the clip's time for one
// property of the animated object or of an object below it, and how the
// clip's time wraps past its length. A clip without tracks only keeps time.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation_curve.h"

namespace engine {

enum class WrapMode {
    Once,         // plays to its end (or start, backwards) and stops there, holding the pose
    Loop,         // starts over at its end
    PingPong,     // turns back at each end
    ClampForever, // holds its last pose and keeps playing
};

// One channel of a transform or of a colour. Rotation is written as Euler
// angles in degrees (z, then x, then y), the channels of a target that the
// clip leaves alone keeping their values.
enum class AnimatedProperty {
    PositionX, PositionY, PositionZ, // localPosition
    EulerX, EulerY, EulerZ,          // localEulerAngles
    ScaleX, ScaleY, ScaleZ,          // localScale
    // The object's colour: a UI graphic's, else its renderer's own material's main colour.
    ColorR, ColorG, ColorB, ColorA,
};

struct AnimationTrack {
    // "" for the animated object, else names below it: "Door" or "Door/Leaf".
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

// A clip that only keeps time.
inline AnimationClipRef MakeAnimationClip(std::string name, float length, bool loop = false) {
    return std::make_shared<const AnimationClip>(
        AnimationClip{std::move(name), length, loop ? WrapMode::Loop : WrapMode::Once, {}});
}

inline AnimationClipRef MakeAnimationClip(std::string name, float length, WrapMode wrapMode,
                                          std::vector<AnimationTrack> tracks) {
    return std::make_shared<const AnimationClip>(
        AnimationClip{std::move(name), length, wrapMode, std::move(tracks)});
}

} // namespace engine
