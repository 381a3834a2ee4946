// The mixer's cost per frame with every audio source of the gameplay scene
// playing, looped, each with a one-shot over it (more sources added beside the
// player up to the voice count asked for), and the heap allocations of a
// steady frame counted.

#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/clip_bank.h"
#include "scenes/scene_list.h"


namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kSampleRate = 44100;

// "GamePlay" as the game builds it, a few seconds in, with every source made
// to play: the ones without a clip get one named after their object.
class SoundingWorld {
public:
    // Two voices a source: its loop and a one-shot.
    explicit SoundingWorld(int voices = 0) {
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow("GamePlay");
        for (int frame = 0; frame < 180; ++frame) engine.Step(kDt);
        int active = 0;
        for (engine::AudioSource* source : engine::AudioSource::All()) active += source->IsActiveAndEnabled() ? 1 : 0;
        for (int extra = 0; 2 * (active + extra) < voices; ++extra) {
            engine::GameObject& object = engine.CreateObject("Speaker " + std::to_string(extra));
            object.transform().SetPosition({static_cast<float>(extra % 5) * 3 - 6, 1, static_cast<float>(extra / 5) * 4});
            object.AddComponent<engine::AudioSource>();
        }
        const engine::AudioClipRef shot = engine::MakeAudioClip("Coin", 0.6f);
        for (engine::AudioSource* source : engine::AudioSource::All()) {
            if (!source->IsActiveAndEnabled()) continue;
            if (!source->clip) source->clip = engine::MakeAudioClip(source->name() + " Loop", 2.0f);
            source->loop = true;
            source->spatialBlend = (sources % 2) ? 1.0f : 0.0f;
            source->Play();
            source->PlayOneShot(shot, 0.5f);
            ++sources;
        }
        // Every clip's samples are made on first use, not in a steady frame.
        for (int frame = 0; frame < 10; ++frame) mixer.MixFrame(kDt);
    }
    // One-shots run out; a fresh one over each source keeps them all sounding.
    void KeepOneShots() {
        for (engine::AudioSource* source : engine::AudioSource::All())
            if (source->IsActiveAndEnabled() && source->ActiveOneShots() == 0) source->PlayOneShot(shot_, 0.5f);
    }

    engine::Engine engine;
    platform::ClipBank clips{kSampleRate};
    platform::AudioMixer mixer{clips};
    int sources = 0;

private:
    engine::AudioClipRef shot_ = engine::MakeAudioClip("Coin", 0.6f);
};

void Report(benchmark::State& state, const SoundingWorld& world, std::uint64_t before) {
    state.counters["sources"] = world.sources;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// The mix of one 60 Hz frame (735 stereo samples) alone, with the scene's
// own sources and with 32 voices.
void BM_MixFrame(benchmark::State& state) {
    SoundingWorld world(static_cast<int>(state.range(0)));
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(world.mixer.MixFrame(kDt).data());
    Report(state, world, before);
    state.counters["voices"] = static_cast<double>(world.mixer.voices());
}
BENCHMARK(BM_MixFrame)->Arg(0)->Arg(32);

// The engine's frame and then its mix, as a window run does them.
void BM_StepAndMix(benchmark::State& state) {
    SoundingWorld world;
    world.KeepOneShots();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        world.engine.Step(kDt);
        world.KeepOneShots();
        benchmark::DoNotOptimize(world.mixer.MixFrame(kDt).data());
    }
    Report(state, world, before);
}
BENCHMARK(BM_StepAndMix);

} // namespace

BENCHMARK_MAIN();
