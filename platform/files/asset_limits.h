#pragma once
// What an asset file may claim before any memory is given to it: a header can
// claim far more than the file holds, and the readers size their buffers from
// the header.

namespace platform {

inline constexpr int kMaxImageSide = 8192;        // pixels, either side
inline constexpr int kMaxSoundSeconds = 600;      // longer than any clip the game plays
inline constexpr int kMinSoundRate = 8000;        // samples a second
inline constexpr int kMaxSoundRate = 192000;
inline constexpr int kMaxSoundChannels = 8;

} // namespace platform
