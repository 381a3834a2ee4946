#pragma once
// Listening to a mix by measuring it: its peak, its abrupt steps (clicks) and
// the energy of each channel.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace listening {

// A sample-to-sample step counts as abrupt above this share of full scale...
inline constexpr float kStepFloor = 0.05f;
// ... when it is also this many times the mean step of the 5 ms before it.
inline constexpr float kStepRatio = 10;
inline constexpr double kBeforeSeconds = 0.005;

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

// The frames (sample index / channels) of every abrupt step, in each channel
// of the interleaved `samples`.
inline std::vector<std::size_t> AbruptSteps(std::span<const float> samples, int channels, int sampleRate) {
    std::vector<std::size_t> found;
    const auto n = samples.size() / static_cast<std::size_t>(channels);
    const auto window = static_cast<std::size_t>(kBeforeSeconds * sampleRate);
    for (int c = 0; c < channels; ++c) {
        const auto at = [&](std::size_t i) { return samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]; };
        double sum = 0; // of the steps of the window before i
        for (std::size_t i = 1; i < n; ++i) {
            const float step = std::abs(at(i) - at(i - 1));
            const std::size_t counted = std::min(i - 1, window);
            if (step > kStepFloor && counted > 0 && step > kStepRatio * sum / static_cast<double>(counted))
                found.push_back(i);
            if (step > kStepFloor && counted == 0) found.push_back(i);
            sum += step;
            if (i > window) sum -= std::abs(at(i - window) - at(i - window - 1));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Sum of squares of one channel from frame `from` to frame `to`.
inline double Energy(std::span<const float> samples, int channels, int channel, std::size_t from = 0,
                     std::size_t to = ~std::size_t{0}) {
    const auto n = samples.size() / static_cast<std::size_t>(channels);
    double sum = 0;
    for (std::size_t i = from; i < std::min(n, to); ++i) {
        const float v = samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
        sum += static_cast<double>(v) * v;
    }
    return sum;
}

// "at 12.345 s, 20.100 s, ..." for the first few frames of `frames`.
inline std::string Times(const std::vector<std::size_t>& frames, int sampleRate, std::size_t most = 8) {
    std::string text;
    for (std::size_t i = 0; i < std::min(most, frames.size()); ++i)
        text += std::to_string(static_cast<double>(frames[i]) / sampleRate) + " s ";
    return text;
}

} // namespace listening
