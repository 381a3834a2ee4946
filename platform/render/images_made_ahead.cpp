/*
 * Generates texture images on worker threads and hands each one out once. Add queues names and
 * starts workers, Work drains the queue, and PrepareImage asks Take before it falls back to making
 * the image itself. An entry goes from Queued through Making and Ready to Taken, or straight from
 * Queued to Taken when Take comes first. States change only under `mutex_`, while the generating
 * is done with it released.
 */
#include "platform/render/images_made_ahead.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/files/asset_folder.h"
#include "platform/render/font_atlas.h"
#include "platform/render/icon_atlas.h"

namespace platform {

namespace {

std::atomic<ImagesMadeAhead*> offered = nullptr;

PreparedImage MakeNow(std::string_view name) {
    GeneratedImage image = GenerateImage(name);
    return PreparedImage{TextureLevels(image.width, image.height, std::move(image.rgba)), image.source};
}

// The drawing thread keeps a core of its own.
std::size_t WorkerLimit() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; there is still one worker then.
    return cores > 1 ? cores - 1 : 1;
}

} // namespace

std::vector<MipLevel> TextureLevels(int width, int height, std::vector<std::uint8_t> rgba) {
    // The longer side decides: 64 x 8 gets mipmaps, 32 x 32 only its base level.
    return MakeMipChain(width, height, 4, std::move(rgba), std::max(width, height) >= kMipmappedFrom);
}

PreparedImage PrepareImage(std::string_view name) {
    if (ImagesMadeAhead* ahead = ImagesMadeAhead::Offered())
        if (std::optional<PreparedImage> image = ahead->Take(name)) return std::move(*image);
    return MakeNow(name);
}

ImagesMadeAhead::ImagesMadeAhead(const std::vector<std::string>& names) : ImagesMadeAhead(AssetFolder(), names) {}

ImagesMadeAhead::ImagesMadeAhead(std::filesystem::path assets, const std::vector<std::string>& names)
    : textures_(std::move(assets) / "textures") {
    ImagesMadeAhead* none = nullptr;
    // Succeeds only while nothing is offered, so a second instance leaves the first in place; the
    // destructor likewise withdraws only itself.
    offered.compare_exchange_strong(none, this);
    // The UI's atlases are wanted first, the moment the window is open.
    workers_.emplace_back([] { IconAtlas::Shared(); });
    workers_.emplace_back([] { SharedFontAtlasImage(); });
    Add(names);
}

ImagesMadeAhead::~ImagesMadeAhead() {
    ImagesMadeAhead* self = this;
    offered.compare_exchange_strong(self, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // Joins the threads. It has to happen outside the lock, since a worker needs the mutex to
    // store its image and leave.
    workers_.clear();
}

ImagesMadeAhead* ImagesMadeAhead::Offered() { return offered.load(); }

void ImagesMadeAhead::Add(const std::vector<std::string>& names) {
    std::lock_guard lock(mutex_);
    for (const std::string& name : names) {
        if (entries_.contains(name)) continue;
        std::error_code missing;
        // With an error code, a failed lookup counts as no file instead of throwing, and the image
        // is generated.
        if (std::filesystem::exists(textures_ / (name + ".png"), missing)) continue;
        entries_.emplace(name, Entry{});
        queue_.push_back(name);
    }
    // Workers leave when the queue is empty; start as many as it now needs.
    const std::size_t wanted = std::min(queue_.size(), WorkerLimit());
    // Counted here, under the lock, so another Add sees workers that have not begun yet: 3 names
    // queued with 1 worker running start 2 more, cores permitting. The two atlas threads are not
    // counted.
    for (auto running = static_cast<std::size_t>(busyWorkers_); running < wanted; ++running) {
        ++busyWorkers_;
        workers_.emplace_back([this] { Work(); });
    }
}

std::optional<PreparedImage> ImagesMadeAhead::Take(std::string_view name) {
    std::unique_lock lock(mutex_);
    const auto found = entries_.find(name);
    if (found == entries_.end() || found->second.state == State::Taken) return std::nullopt;
    // The reference outlives the unlocking and waiting: map nodes do not move and entries are not
    // erased.
    Entry& entry = found->second;
    if (entry.state == State::Queued) {
        // Sooner made here than waited for behind the rest of the queue.
        entry.state = State::Taken;
        lock.unlock();
        return MakeNow(name);
    }
    made_.wait(lock, [&] { return entry.state == State::Ready; });
    entry.state = State::Taken;
    return std::move(entry.image);
}

void ImagesMadeAhead::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && !queue_.empty()) {
        const std::string name = std::move(queue_.front());
        queue_.pop_front();
        Entry& entry = entries_.find(name)->second;
        // Take leaves the name in the queue when it makes the image itself, so a worker can meet
        // one already taken.
        if (entry.state != State::Queued) continue;
        entry.state = State::Making;
        lock.unlock();
        PreparedImage image = MakeNow(name);
        lock.lock();
        entry.image = std::move(image);
        entry.state = State::Ready;
        // Wakes every waiter, since those waiting for different names share one condition.
        made_.notify_all();
    }
    --busyWorkers_;
}

} // namespace platform
