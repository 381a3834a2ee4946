#include "platform/files/sound_file.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Any format SDL knows, to mono floats at `rate`.
bool Convert(SDL_AudioFormat format, int channels, int fromRate, const void* data, int bytes, int rate,
             std::vector<float>& samples, std::string& error) {
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), fromRate, AUDIO_F32SYS, 1, rate);
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    // The resampler holds back the last few samples even when flushed: a
    // tail of silence pushes them out, and is cut off again below.
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const int frames = frameBytes > 0 ? bytes / frameBytes : 0;
    const std::vector<Uint8> tail(static_cast<std::size_t>(frameBytes * (fromRate / 10 + 64)),
                                  format == AUDIO_U8 ? 0x80 : 0);
    const bool put = SDL_AudioStreamPut(stream, data, bytes) == 0 &&
                     SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
                     SDL_AudioStreamFlush(stream) == 0;
    if (!put) {
        error = SDL_GetError();
        SDL_FreeAudioStream(stream);
        return false;
    }
    samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
    SDL_FreeAudioStream(stream);
    if (got < 0) {
        error = SDL_GetError();
        return false;
    }
    const auto wanted = static_cast<std::size_t>(std::llround(static_cast<double>(frames) * rate / fromRate));
    samples.resize(std::min(wanted, static_cast<std::size_t>(got) / sizeof(float)));
    return true;
}

bool DecodeWav(const std::filesystem::path& path, int rate, std::vector<float>& samples, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = Convert(format.format, format.channels, format.freq, data, static_cast<int>(bytes), rate, samples, error);
    SDL_FreeWAV(data);
    return ok;
}

bool DecodeOgg(const std::filesystem::path& path, int rate, std::vector<float>& samples, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1) {
        error = "no Vorbis stream";
        return false;
    }
    std::vector<float> mono;
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            error = "damaged Vorbis data";
            return false;
        }
        for (long i = 0; i < frames; ++i) {
            float sum = 0;
            for (int c = 0; c < info->channels; ++c) sum += pcm[c][i];
            mono.push_back(sum / static_cast<float>(info->channels));
        }
    }
    if (mono.empty()) {
        error = "no samples";
        return false;
    }
    return Convert(AUDIO_F32SYS, 1, static_cast<int>(info->rate), mono.data(),
                   static_cast<int>(mono.size() * sizeof(float)), rate, samples, error);
}

} // namespace

bool DecodeSoundFile(const std::filesystem::path& path, int sampleRate, std::vector<float>& samples,
                     std::string& error) {
    const bool ok = path.extension() == ".ogg" ? DecodeOgg(path, sampleRate, samples, error)
                                               : DecodeWav(path, sampleRate, samples, error);
    if (ok && samples.empty()) {
        error = "no samples";
        return false;
    }
    return ok;
}

} // namespace platform
