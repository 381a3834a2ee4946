/*
 * Decodes a WAV or Ogg Vorbis file into mono floats at the caller's rate. DecodeSoundFile picks
 * the decoder by extension; both decoders hold the file's rate, channel count and length to the
 * asset limits and then pass their samples through Convert. WAV claims are checked from the header
 * before SDL loads the file, while the length of a Vorbis file is checked as its blocks are
 * decoded. A failure at any stage returns false with the reason in `error`.
 */
#include "platform/files/sound_file.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/asset_limits.h"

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
    // Counts the real frames only, without the tail, so that the output can be cut to the right
    // length.
    const int frames = frameBytes > 0 ? bytes / frameBytes : 0;
    // A tenth of a second plus 64 frames, 4474 at 44100 Hz, always in whole frames. Unsigned 8-bit
    // audio is centred on 0x80, so zeros there would be a loud step instead of silence.
    const std::vector<Uint8> tail(static_cast<std::size_t>(frameBytes * (fromRate / 10 + 64)),
                                  format == AUDIO_U8 ? 0x80 : 0);
    // The order matters: the tail must follow the data to push it out, and the flush comes last.
    // The first failing call stops the chain, so SDL_GetError still describes it.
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
    // The length the sound should have at the new rate: 11025 frames at 22050 Hz become 24000 at
    // 48000 Hz. Going through double keeps frames * rate from overflowing an int.
    const auto wanted = static_cast<std::size_t>(std::llround(static_cast<double>(frames) * rate / fromRate));
    // Cuts off the silent tail; the min keeps the resize from padding with zeros when the stream
    // gave fewer samples than wanted.
    samples.resize(std::min(wanted, static_cast<std::size_t>(got) / sizeof(float)));
    return true;
}

// Starts from the last byte, the most significant: 44 AC 00 00 in hex becomes 0xAC44, which is
// 44100. `count` may be at most 4, the width of the result.
std::uint32_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// An empty result means both values are within limits. Otherwise the text is a fragment that the
// callers put after "it claims".
std::string Limits(int rate, int channels) {
    if (rate < kMinSoundRate || rate > kMaxSoundRate)
        return "a rate of " + std::to_string(rate) + " Hz, outside " + std::to_string(kMinSoundRate) + " to " +
               std::to_string(kMaxSoundRate);
    if (channels < 1 || channels > kMaxSoundChannels) return std::to_string(channels) + " channels";
    return {};
}

// What the header claims, checked before the decoder sizes a buffer from it:
// a rate, a channel count, and a data chunk the file holds and the game can
// use. Empty when it may be decoded.
std::string CheckWavHeader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code sizeError;
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
    unsigned char riff[12];
    if (!file || sizeError || !file.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return "not a WAV file";
    // The offset in the file just past what has been walked; it starts after the 12-byte RIFF
    // header.
    std::uint64_t at = 12;
    int rate = 0, channels = 0, bits = 0;
    // The cap bounds the walk through a file made of a great many tiny chunks.
    for (int chunks = 0; chunks < 64; ++chunks) {
        unsigned char head[8];
        if (!file.read(reinterpret_cast<char*>(head), 8)) return "no data chunk";
        // Held in 64 bits so that adding a claimed size near 4 GB to the offset does not wrap.
        const std::uint64_t bytes = LittleEndian(head + 4, 4);
        at += 8;
        if (std::memcmp(head, "fmt ", 4) == 0 && bytes >= 16) {
            unsigned char format[16];
            if (!file.read(reinterpret_cast<char*>(format), 16)) return "a cut format chunk";
            channels = static_cast<int>(LittleEndian(format + 2, 2));
            // Capped before the cast, so a huge claimed rate stays positive and is refused by
            // Limits.
            rate = static_cast<int>(std::min<std::uint32_t>(LittleEndian(format + 4, 4), INT32_MAX));
            bits = static_cast<int>(LittleEndian(format + 14, 2));
            // Chunks are padded to an even length, so one of 17 bytes is followed by its next
            // neighbour after 18. This also skips any format fields beyond the 16 bytes read.
            file.seekg(static_cast<std::streamoff>(at + bytes + (bytes & 1)));
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The limits need the format, so the data chunk must come after it; a format that
            // claims a rate of 0 ends here too.
            if (rate == 0) return "data before its format";
            if (std::string fault = Limits(rate, channels); !fault.empty()) return "it claims " + fault;
            // Compares with the bytes left in the file rather than adding to the offset; the min
            // keeps the unsigned subtraction from wrapping below zero.
            if (bytes > fileBytes - std::min<std::uint64_t>(at, fileBytes))
                return "it claims a data chunk of " + std::to_string(bytes) + " bytes in a file of " +
                       std::to_string(fileBytes);
            // Bits round up to whole bytes, so 12 bits count as 2. The max, with the channel count
            // already checked, keeps the divisor below from being zero.
            const std::uint64_t frameBytes = static_cast<std::uint64_t>(channels) * std::max(1, (bits + 7) / 8);
            if (bytes / frameBytes > static_cast<std::uint64_t>(rate) * kMaxSoundSeconds)
                return "it claims more than " + std::to_string(kMaxSoundSeconds) + " s of sound";
            return {};
        } else {
            file.seekg(static_cast<std::streamoff>(at + bytes + (bytes & 1)));
        }
        at += bytes + (bytes & 1);
        // A skipped chunk that claims to run past the end of the file ends the search.
        if (at > fileBytes) return "no data chunk";
    }
    return "no data chunk";
}

bool DecodeWav(const std::filesystem::path& path, int rate, std::vector<float>& samples, std::string& error) {
    if (std::string fault = CheckWavHeader(path); !fault.empty()) {
        error = std::move(fault);
        return false;
    }
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) {
        error = SDL_GetError();
        return false;
    }
    // The buffer belongs to SDL, so the result is kept until it has been freed, whether or not the
    // conversion worked.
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
    // Made only once the open has succeeded; from here each return closes the file through
    // ov_clear. `file` itself lives on the stack, and ov_clear frees just what it holds.
    std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1) {
        error = "no Vorbis stream";
        return false;
    }
    const long fileRate = info->rate;
    // The library gives the rate as a long: clamping first means a negative one becomes 0 and is
    // refused, not changed by the cast.
    if (std::string fault = Limits(static_cast<int>(std::clamp<long>(fileRate, 0, INT32_MAX)), info->channels);
        !fault.empty()) {
        error = "it claims " + fault;
        return false;
    }
    // 26,460,000 frames at 44100 Hz. The rate has passed Limits by now, so the cast cannot meet a
    // negative value.
    const std::size_t mostFrames = static_cast<std::size_t>(fileRate) * kMaxSoundSeconds;
    std::vector<float> mono;
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        // Gives at most 4096 frames a call, one array per channel. The arrays belong to the
        // decoder, so they are mixed down before the next call.
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        // Negative results include gaps in the stream, so a file with a hole in it is refused
        // rather than played with a jump.
        if (frames < 0) {
            error = "damaged Vorbis data";
            return false;
        }
        // Checked before the block is added, so `mono` never grows past the limit.
        if (mono.size() + static_cast<std::size_t>(frames) > mostFrames) {
            error = "it holds more than " + std::to_string(kMaxSoundSeconds) + " s of sound";
            return false;
        }
        for (long i = 0; i < frames; ++i) {
            float sum = 0;
            for (int c = 0; c < info->channels; ++c) sum += pcm[c][i];
            // The average, not the sum, keeps the mix within the range of its channels: 0.8 and
            // 0.4 give 0.6.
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
    // The match is exact and case-sensitive; every other extension is read as WAV, whose header
    // check then decides.
    const bool ok = path.extension() == ".ogg" ? DecodeOgg(path, sampleRate, samples, error)
                                               : DecodeWav(path, sampleRate, samples, error);
    // A decode can succeed and still give nothing: one frame at 192000 Hz rounds to none at 8000
    // Hz. Callers therefore get at least one sample whenever this returns true.
    if (ok && samples.empty()) {
        error = "no samples";
        return false;
    }
    return ok;
}

} // namespace platform
