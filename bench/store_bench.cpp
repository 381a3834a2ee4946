// The main thread's time of a store save (one changed key, as the game saves
// after a gameplay write), and the time until that save would also survive a
// power cut (the writer's sync, which today's frame no longer waits for).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/store.h"

namespace {

class QuietLog final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

// A store file in a fresh directory, removed afterwards.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "caretaker-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) abort();
        directory_ = pattern;
    }
    ~ScratchStore() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    std::filesystem::path path() const { return directory_ / "store.db"; }

private:
    std::filesystem::path directory_;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// A save while the writer is idle, as in play: saves come seconds apart.
void BM_StoreSave(benchmark::State& state) {
    QuietLog quiet;
    engine::Log::SetSink(&quiet);
    ScratchStore scratch;
    std::unique_ptr<engine::Store> store = engine::Store::Open(scratch.path());
    for (int key = 0; key < 200; ++key) store->SetInt("key " + std::to_string(key), key);
    if (!store->Flush()) state.SkipWithError("cannot save");
    int money = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        store->SetInt("Money", ++money);
        const bool saved = store->Save();
        state.SetIterationTime(Seconds(Clock::now() - start));
        if (!saved) state.SkipWithError("cannot save");
        (void)store->Flush(); // the writer done before the next save, outside the time
    }
    store.reset();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_StoreSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first save after opening, which creates the write-ahead log.
void BM_StoreFirstSave(benchmark::State& state) {
    QuietLog quiet;
    engine::Log::SetSink(&quiet);
    ScratchStore scratch;
    {
        std::unique_ptr<engine::Store> store = engine::Store::Open(scratch.path());
        for (int key = 0; key < 200; ++key) store->SetInt("key " + std::to_string(key), key);
    }
    int money = 0;
    for (auto _ : state) {
        std::unique_ptr<engine::Store> store = engine::Store::Open(scratch.path());
        const Clock::time_point start = Clock::now();
        store->SetInt("Money", ++money);
        const bool saved = store->Save();
        state.SetIterationTime(Seconds(Clock::now() - start));
        if (!saved) state.SkipWithError("cannot save");
    }
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_StoreFirstSave)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

// A save and the wait for the writer: what every save cost the frame when
// each synced itself.
void BM_StoreSaveAndSync(benchmark::State& state) {
    QuietLog quiet;
    engine::Log::SetSink(&quiet);
    ScratchStore scratch;
    std::unique_ptr<engine::Store> store = engine::Store::Open(scratch.path());
    for (int key = 0; key < 200; ++key) store->SetInt("key " + std::to_string(key), key);
    if (!store->Flush()) state.SkipWithError("cannot save");
    int money = 0;
    for (auto _ : state) {
        store->SetInt("Money", ++money);
        if (!store->Flush()) state.SkipWithError("cannot save");
    }
    store.reset();
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_StoreSaveAndSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
