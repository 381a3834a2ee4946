#pragma once
// Generated texture images with their mip chains, ready for upload. An image
// depends on its name alone, so one made ahead on a worker thread (while the
// window and its context open) is the very picture one made on demand would
// be; the drawing thread then only uploads it.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/render/generated_image.h"
#include "platform/render/mip_chain.h"

namespace platform {

// Below this side a texture is a texel or a particle's spot, drawn small or
// soft: its mipmaps would cost more to make than they ever show.
inline constexpr int kMipmappedFrom = 64;

struct PreparedImage {
    std::vector<MipLevel> levels; // RGBA, bottom row first; mipmaps from kMipmappedFrom texels a side
    ImageSource source = ImageSource::Pattern;
};

// An RGBA image as a texture's levels.
std::vector<MipLevel> TextureLevels(int width, int height, std::vector<std::uint8_t> rgba);

// The generated image of `name`: the one made ahead when an ImagesMadeAhead
// was asked for it (waiting while a worker finishes it), else made now.
PreparedImage PrepareImage(std::string_view name);

// Makes images on worker threads from the moment it is made, and offers them
// to PrepareImage, each once, while it lives; the icon and font atlases are
// made first, for the UI. Names with a file in the
// assets' textures are left to the file. Only the first of several alive at
// once is offered.
class ImagesMadeAhead {
public:
    // The game's assets.
    explicit ImagesMadeAhead(const std::vector<std::string>& names);
    ImagesMadeAhead(std::filesystem::path assets, const std::vector<std::string>& names);
    // Waits for the images being made; the rest are dropped.
    ~ImagesMadeAhead();
    ImagesMadeAhead(const ImagesMadeAhead&) = delete;
    ImagesMadeAhead& operator=(const ImagesMadeAhead&) = delete;

    // More names to make, after those asked for before; names asked for before are skipped.
    void Add(const std::vector<std::string>& names);
    // The image of `name`, taken out: ready, or waited for while a worker
    // makes it, or made on this thread when no worker has started on it yet;
    // nothing when the name was not asked for or was taken already.
    std::optional<PreparedImage> Take(std::string_view name);

    static ImagesMadeAhead* Offered();

private:
    enum class State { Queued, Making, Ready, Taken };
    struct Entry {
        State state = State::Queued;
        PreparedImage image;
    };

    void Work();

    std::filesystem::path textures_;
    std::mutex mutex_;
    std::condition_variable made_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::deque<std::string> queue_;
    int busyWorkers_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_; // last, so they stop before what they use goes
};

} // namespace platform
