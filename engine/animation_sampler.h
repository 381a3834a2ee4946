#pragma once
// The one place a clip's pose is written: the animation and the animator
// components both sample their clips through it.

#include <string>

#include "engine/animation_clip.h"

namespace engine {

class Transform;

// The time within the clip that `time` (seconds since the clip started, any
// sign) reads under the wrap mode: clamped to [0, length] for Once and
// ClampForever, wrapped for Loop, reflected for PingPong.
float WrapClipTime(WrapMode mode, float time, float length);

// Writes each track's value at `clipTime` to its target below `root`. A track
// whose path names nothing, or a colour track on an object with nothing
// coloured, is skipped; the first such path goes to `missing` when given.
// Returns whether every track found its target.
bool SampleClip(const AnimationClip& clip, float clipTime, Transform& root, std::string* missing = nullptr);

} // namespace engine
