/*
 * Serves samples from a map keyed by clip name, filling it on a miss from a sound file or the
 * synthesizer.
 */
#include "platform/audio/clip_bank.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "platform/files/asset_folder.h"
#include "platform/files/sound_file.h"

namespace platform {

ClipBank::ClipBank(int sampleRate, std::filesystem::path folder)
    : sampleRate_(sampleRate),
      folder_(folder.empty() ? AssetFolder() / "audio" : std::move(folder)) {}

const ClipSamples& ClipBank::For(const engine::AudioClip& clip) {
    // The name alone is the key: a second clip of the same name but another length gets the first
    // one's samples.
    if (const auto found = clips_.find(clip.name); found != clips_.end()) return found->second;

    ClipSamples samples;
    bool fromFile = false;
    for (const char* extension : {".wav", ".ogg"}) {
        const std::filesystem::path path = folder_ / (clip.name + extension);
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing)) continue;
        std::string error;
        if (DecodeSoundFile(path, sampleRate_, samples.samples, error)) fromFile = true;
        else engine::Log::Warning("The sound file '" + path.string() + "' does not decode (" + error +
                                  "); playing a generated sound for '" + clip.name + "'");
        // The first file found ends the search, so a .wav that fails to decode is not followed by
        // the .ogg.
        break;
    }
    if (!fromFile) samples = SynthesizeClip(clip.name, clip.length, sampleRate_);
    // Map elements stay put when it rehashes, so the mixer's voices can keep pointers to them
    // across frames.
    return clips_.emplace(clip.name, std::move(samples)).first->second;
}

} // namespace platform
