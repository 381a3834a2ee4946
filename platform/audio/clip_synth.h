#pragma once
// The stand-in sound of a clip that has no file: made from the clip's name
// and length alone, so the same name always sounds the same and different
// names sound different. The name picks a family (a chime for coins, a thump
// for doors, a swish for the broom, clicks for the wrench, knocks for the
// hammer, crackle for paper, ...) and its hash the pitch and colour within
// it. Clips of kMusicLength seconds or more are music: a few bars of bass,
// arpeggio and pad that repeat for the clip's length.

#include <string_view>
#include <vector>

namespace platform {

struct ClipSamples {
    std::vector<float> samples; // mono, at the mixer's rate
    // Non-zero: the samples are one pattern of this many seconds that
    // repeats (music); zero: they play once, silence after their end.
    double period = 0;
};

inline constexpr float kMusicLength = 8.0f;

ClipSamples SynthesizeClip(std::string_view name, float length, int sampleRate);

} // namespace platform
