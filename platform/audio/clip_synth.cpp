#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform {

namespace {

constexpr double kTau = 6.283185307179586;
// Effects stay well below full scale so that a few of them can overlap.
constexpr float kEffectPeak = 0.7f;
constexpr float kMusicPeak = 0.5f;
// Longer effects are cut here; only music runs for minutes.
constexpr float kMaxEffectLength = 30;

std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// A fraction in [0, 1) taken from bits of the name's hash.
double Pick(std::uint32_t hash, int shift) { return static_cast<double>((hash >> shift) & 0xff) / 256.0; }

bool Has(const std::string& lower, std::string_view word) { return lower.find(word) != std::string::npos; }

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass: keeps the body of a noise, loses its hiss.
class LowPass {
public:
    LowPass(double cutoff, int sampleRate) : a_(static_cast<float>(1 - std::exp(-kTau * cutoff / sampleRate))) {}
    float Next(float in) { return value_ += a_ * (in - value_); }

private:
    float a_;
    float value_ = 0;
};

enum class Family { Tone, Chime, Arpeggio, Sweep, Click, Thump, Swish, Ratchet, Knocks, Crackle, Breath, Gulps };

Family FamilyOf(const std::string& lower) {
    if (Has(lower, "coin")) return Family::Chime;
    if (Has(lower, "completed") || Has(lower, "win") || Has(lower, "collection") || Has(lower, "reward"))
        return Family::Arpeggio;
    if (Has(lower, "assigned") || Has(lower, "mana")) return Family::Chime;
    if (Has(lower, "button") || Has(lower, "click") || Has(lower, "tuk")) return Family::Click;
    if (Has(lower, "jump") || Has(lower, "grab")) return Family::Sweep;
    if (Has(lower, "door") || Has(lower, "drawer") || Has(lower, "cabinet") || Has(lower, "close") ||
        Has(lower, "footstep") || Has(lower, "step"))
        return Family::Thump;
    if (Has(lower, "clean") || Has(lower, "sweep")) return Family::Swish;
    if (Has(lower, "repar") || Has(lower, "repair") || Has(lower, "unlock")) return Family::Ratchet;
    if (Has(lower, "build") || Has(lower, "hammer") || Has(lower, "maintaindone")) return Family::Knocks;
    if (Has(lower, "paper") || Has(lower, "crease") || Has(lower, "note") || Has(lower, "eat")) return Family::Crackle;
    if (Has(lower, "breath")) return Family::Breath;
    if (Has(lower, "drink")) return Family::Gulps;
    return Family::Tone;
}

// No sound starts faster than this, so none starts with a click: the ear
// hears a sharp onset in the first few milliseconds, not a step.
constexpr double kShortestAttack = 0.01;
// Every effect fades in and out over this at its edges, whatever its body does.
constexpr double kEdge = 0.01;
// Music overlaps its end onto its start by this, so its loop has no seam.
constexpr double kLoopOverlap = 0.05;

// 0 to 1 along a quarter sine squared: flat at both ends.
double Ease(double x) {
    const double s = std::sin(kTau / 4 * std::clamp(x, 0.0, 1.0));
    return s * s;
}

float Envelope(double t, double length, double attack, double decay) {
    const double rise = Ease(t / std::max(attack, kShortestAttack));
    const double fall = std::exp(-t / decay);
    const double tail = Ease((length - t) / 0.01); // no click at the cut
    return static_cast<float>(rise * fall * tail);
}

// A short swell of noise, the grain of a crackle.
constexpr double kGrain = 0.024;

float Bell(double t, double frequency) {
    return static_cast<float>(std::sin(kTau * frequency * t) + 0.3 * std::sin(kTau * 2.76 * frequency * t));
}

void Effect(Family family, std::uint32_t hash, double length, int rate, std::vector<float>& out) {
    Noise noise(hash);
    LowPass body(300 + 900 * Pick(hash, 8), rate);
    LowPass air(2500 + 3000 * Pick(hash, 16), rate);
    const double base = 220 * std::pow(2.0, 2 * Pick(hash, 0)); // 220 to 880 Hz
    const std::size_t n = out.size();
    double grainStart = 0;
    double grainEnd = -1;
    LowPass thud(400 + 400 * Pick(hash, 12), rate);
    LowPass crisp(1500 + 1500 * Pick(hash, 16), rate);
    LowPass crisp2(1500 + 1500 * Pick(hash, 16), rate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        float v = 0;
        switch (family) {
        case Family::Tone: {
            const double f = base * (1 + 0.05 * std::sin(kTau * 5 * t));
            v = static_cast<float>(std::sin(kTau * f * t)) * Envelope(t, length, 0.01, length * 0.6);
            break;
        }
        case Family::Chime: {
            // Two notes a fourth apart, the second after a short step: the sound of a pay-out.
            const double step = std::min(0.08, length * 0.3);
            const double f = (t < step ? base * 2 : base * 2 * 4.0 / 3.0);
            const double local = t < step ? t : t - step;
            // The first note dies away before the second begins.
            v = Bell(local, f) * Envelope(local, t < step ? step : length - step, 0.003, length * 0.4);
            break;
        }
        case Family::Arpeggio: {
            static constexpr std::array<double, 4> kSteps = {1.0, 1.25, 1.5, 2.0};
            const double noteLength = length / 5;
            const auto note = std::min<std::size_t>(3, static_cast<std::size_t>(t / noteLength));
            const double local = t - static_cast<double>(note) * noteLength;
            const double hold = note == 3 ? length - 3 * noteLength : noteLength;
            v = Bell(local, base * kSteps[note]) * Envelope(local, hold, 0.004, noteLength * (note == 3 ? 2 : 0.8));
            break;
        }
        case Family::Sweep: {
            const double up = (hash & 1u) ? 2.5 : 0.5; // a rise for some names, a fall for others
            const double f0 = base * 0.6;
            const double phase = f0 * length / std::log(up) * (std::pow(up, t / length) - 1);
            v = static_cast<float>(std::sin(kTau * phase)) * Envelope(t, length, 0.005, length * 0.5);
            break;
        }
        case Family::Click:
            // A short bright blip with a little body: no noise of hiss, which
            // would start with a step however soft its rise.
            v = (static_cast<float>(std::sin(kTau * base * 3 * t)) * 0.7f + body.Next(noise.Next()) * 1.5f) *
                Envelope(t, length, 0.001, 0.015 + 0.02 * Pick(hash, 24));
            break;
        case Family::Thump:
            // Dull: the noise filtered twice, and a rise the ear still hears as a blow.
            v = (static_cast<float>(std::sin(kTau * (60 + 60 * Pick(hash, 4)) * t)) +
                 thud.Next(body.Next(noise.Next())) * 3.0f) *
                Envelope(t, length, 0.02, length * 0.25);
            break;
        case Family::Swish: {
            const double strokes = 2 + std::floor(3 * Pick(hash, 12));
            const float stroke = static_cast<float>(0.5 - 0.5 * std::cos(kTau * strokes * t / length));
            v = (air.Next(noise.Next()) - body.Next(noise.Next()) * 0.5f) * 1.6f * stroke *
                Envelope(t, length, 0.02, 1e9);
            break;
        }
        case Family::Ratchet:
        case Family::Knocks: {
            const double rateHz = family == Family::Ratchet ? 10 + 8 * Pick(hash, 4) : 2.5 + 2 * Pick(hash, 4);
            const double local = std::fmod(t, 1 / rateHz);
            // The ratchet rings higher, as a plain tone: a bell's upper partial
            // that high would make each tooth a click.
            const float ring = family == Family::Ratchet ? static_cast<float>(std::sin(kTau * base * 2 * local))
                                                         : Bell(local, base);
            v = (ring * 0.6f + thud.Next(body.Next(noise.Next())) * 2.0f) *
                Envelope(local, 1 / rateHz, 0.001, family == Family::Ratchet ? 0.012 : 0.06) *
                Envelope(t, length, 0.001, 1e9);
            break;
        }
        case Family::Crackle: {
            // Sparse grains of bright noise over a faint rustle.
            const float r = noise.Next();
            if (t >= grainEnd && std::abs(r) > 0.9985f - 0.001f * static_cast<float>(Pick(hash, 20))) {
                grainStart = t;
                grainEnd = t + kGrain;
            }
            const double grain = t < grainEnd ? Ease(2 * (t - grainStart) / kGrain) * Ease(2 * (grainEnd - t) / kGrain) : 0;
            v = crisp.Next(crisp2.Next(noise.Next())) * static_cast<float>(0.4 + 1.6 * grain) *
                Envelope(t, length, 0.01, 1e9);
            break;
        }
        case Family::Breath: {
            const float swell = static_cast<float>(0.5 - 0.5 * std::cos(kTau * t / (length / 2)));
            v = body.Next(noise.Next()) * 3.0f * swell;
            break;
        }
        case Family::Gulps: {
            const double each = length / 3;
            const double local = std::fmod(t, each);
            const double f = base * 0.5 * (1.4 - local / each);
            v = static_cast<float>(std::sin(kTau * f * local)) * Envelope(local, each, 0.005, each * 0.3);
            break;
        }
        }
        out[i] = v;
    }
}

// Four bars over four chords, repeated; the name picks key, tempo and mode.
void Music(std::uint32_t hash, double period, int rate, std::vector<float>& out) {
    static constexpr std::array<std::array<int, 4>, 2> kProgressions = {{{0, 7, 9, 5}, {0, 8, 3, 10}}};
    const auto& progression = kProgressions[hash & 1u];
    const bool minor = (hash & 1u) != 0;
    const double root = 110 * std::pow(2.0, static_cast<double>((hash >> 4) % 7) / 12.0);
    const double beat = period / 16; // four bars of four beats
    Noise noise(hash);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto beatIndex = static_cast<int>(t / beat);
        const int bar = std::min(3, beatIndex / 4);
        const double chord = root * std::pow(2.0, progression[static_cast<std::size_t>(bar)] / 12.0);
        const double third = minor ? std::pow(2.0, 3 / 12.0) : std::pow(2.0, 4 / 12.0);
        const double fifth = std::pow(2.0, 7 / 12.0);
        const double inBeat = t - beatIndex * beat;
        // Bass on each beat.
        float v = static_cast<float>(std::sin(kTau * chord * 0.5 * t)) * Envelope(inBeat, beat, 0.01, beat * 0.6) * 0.5f;
        // Arpeggio in eighths through the chord.
        const double eighth = beat / 2;
        const auto eighthIndex = static_cast<int>(t / eighth);
        const double tones[4] = {1, third, fifth, 2};
        const double note = chord * 2 * tones[eighthIndex % 4];
        const double inEighth = t - eighthIndex * eighth;
        const double tri = 2 / 3.141592653589793 * std::asin(std::sin(kTau * note * t));
        v += static_cast<float>(tri) * Envelope(inEighth, eighth, 0.005, eighth * 0.5) * 0.35f;
        // A quiet pad holds the chord.
        v += static_cast<float>(std::sin(kTau * chord * t) + std::sin(kTau * chord * third * t) +
                                std::sin(kTau * chord * fifth * t)) *
             0.06f;
        // A soft hat on the off-beats.
        if (eighthIndex % 2 == 1) v += noise.Next() * Envelope(inEighth, eighth, 0.001, 0.01) * 0.08f;
        out[i] = v;
    }
}

// Fades the first and last kEdge seconds.
void ShapeEdges(std::vector<float>& samples, int rate) {
    const std::size_t edge = std::min(samples.size() / 2, static_cast<std::size_t>(kEdge * rate));
    for (std::size_t i = 0; i < edge; ++i) {
        const auto gain = static_cast<float>(Ease(static_cast<double>(i) / static_cast<double>(edge)));
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

// Folds what was made past the pattern's end onto its start, fading from
// the one into the other, so the last sample leads into the first as if the
// pattern went on; then drops the overhang.
void CloseLoop(std::vector<float>& samples, std::size_t length) {
    const std::size_t overlap = samples.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        const auto into = static_cast<float>(Ease(static_cast<double>(i) / static_cast<double>(overlap)));
        samples[i] = samples[i] * into + samples[length + i] * (1 - into);
    }
    samples.resize(length);
}

void Normalize(std::vector<float>& samples, float peak) {
    float highest = 0;
    for (const float v : samples) highest = std::max(highest, std::abs(v));
    if (highest <= 0) return;
    const float scale = peak / highest;
    for (float& v : samples) v *= scale;
}

} // namespace

ClipSamples SynthesizeClip(std::string_view name, float length, int sampleRate) {
    ClipSamples clip;
    if (!(length > 0) || sampleRate <= 0) return clip;
    const std::uint32_t hash = Hash(name);
    if (length >= kMusicLength) {
        // A whole number of patterns fills the clip, so its loop point is seamless.
        const double patterns = std::max(1.0, std::round(length / 9.0));
        clip.period = length / patterns;
        const auto patternLength = static_cast<std::size_t>(clip.period * sampleRate);
        clip.samples.resize(patternLength + static_cast<std::size_t>(kLoopOverlap * sampleRate));
        Music(hash, clip.period, sampleRate, clip.samples);
        CloseLoop(clip.samples, patternLength);
        Normalize(clip.samples, kMusicPeak);
        return clip;
    }
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const double seconds = std::min(length, kMaxEffectLength);
    clip.samples.resize(static_cast<std::size_t>(seconds * sampleRate));
    Effect(FamilyOf(lower), hash, seconds, sampleRate, clip.samples);
    ShapeEdges(clip.samples, sampleRate);
    Normalize(clip.samples, kEffectPeak);
    return clip;
}

} // namespace platform
