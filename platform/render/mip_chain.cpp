#include "platform/render/mip_chain.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

// The texels of a line of `from` that one texel of a line of `to` covers,
// with how much of each: in units of 1/`to` of a source texel, so the
// weights of one target texel add up to `from` and stay whole numbers (an
// odd side shares its middle texel between two).
struct Span {
    int first = 0;
    int weights[3] = {};
    int count = 0;
};

std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int k = 0; k < to; ++k) {
        const long begin = static_cast<long>(k) * from;
        const long end = begin + from;
        Span& span = spans[static_cast<std::size_t>(k)];
        span.first = static_cast<int>(begin / to);
        for (int i = span.first; static_cast<long>(i) * to < end; ++i) {
            const long overlap = std::min(end, static_cast<long>(i + 1) * to) - std::max(begin, static_cast<long>(i) * to);
            span.weights[span.count++] = static_cast<int>(overlap);
        }
    }
    return spans;
}

MipLevel Halve(const MipLevel& above, int channels) {
    MipLevel level;
    level.width = std::max(1, above.width / 2);
    level.height = std::max(1, above.height / 2);
    level.texels.resize(static_cast<std::size_t>(level.width) * level.height * channels);
    const std::vector<Span> across = Spans(above.width, level.width);
    const std::vector<Span> up = Spans(above.height, level.height);
    const auto total = static_cast<std::uint64_t>(above.width) * above.height;
    for (int y = 0; y < level.height; ++y) {
        const Span& rows = up[static_cast<std::size_t>(y)];
        for (int x = 0; x < level.width; ++x) {
            const Span& columns = across[static_cast<std::size_t>(x)];
            for (int c = 0; c < channels; ++c) {
                std::uint64_t sum = 0;
                for (int j = 0; j < rows.count; ++j)
                    for (int i = 0; i < columns.count; ++i) {
                        const std::size_t at =
                            (static_cast<std::size_t>(rows.first + j) * above.width + columns.first + i) * channels + c;
                        sum += static_cast<std::uint64_t>(rows.weights[j]) * columns.weights[i] * above.texels[at];
                    }
                level.texels[(static_cast<std::size_t>(y) * level.width + x) * channels + c] =
                    static_cast<std::uint8_t>((sum + total / 2) / total);
            }
        }
    }
    return level;
}

} // namespace

std::vector<MipLevel> MakeMipChain(int width, int height, int channels, std::vector<std::uint8_t> texels,
                                   bool mipmapped) {
    std::vector<MipLevel> chain;
    chain.push_back(MipLevel{width, height, std::move(texels)});
    if (!mipmapped || width <= 0 || height <= 0) return chain;
    while (chain.back().width > 1 || chain.back().height > 1) {
        MipLevel next = Halve(chain.back(), channels);
        chain.push_back(std::move(next));
    }
    return chain;
}

} // namespace platform
