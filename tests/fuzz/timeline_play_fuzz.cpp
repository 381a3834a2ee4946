// Timelines played on a running headless game: whatever text parses is
// applied, event by event, to the gameplay scene over the frames it spans.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "app/input_timeline.h"
#include "engine/engine.h"
#include "scenes/scene_list.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/headless_game.h"

namespace {

constexpr float kDt = 0.05f;
// Game time each input plays for; what is due later is applied all at once at its end.
constexpr int kFrames = 40;

// One game for every input: loading the scene is far dearer than playing an
// input, and a game the last input left in any state is a fair start too.
engine::Engine& Game() {
    static engine::Engine* game = [] {
        engine::Engine* started = NewHeadlessGame();
        StartScene(*started, "GamePlay");
        started->Step(kDt);
        return started;
    }();
    return *game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DropTheLog();
    InputTimeline timeline;
    std::string error;
    if (!timeline.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error)) return 0;
    engine::Engine& game = Game();
    double time = 0;
    for (int frame = 0; frame < kFrames && !timeline.finished(); ++frame) {
        time += kDt;
        timeline.ApplyDue(time, game);
        game.Step(kDt);
    }
    // An axis set twice waits a call for each value: as many calls as events empty it.
    for (std::size_t left = timeline.events().size(); left > 0 && !timeline.finished(); --left) {
        timeline.ApplyDue(std::numeric_limits<double>::max(), game);
        game.Step(kDt);
    }
    if (!timeline.finished()) abort(); // every event is applied in the end
    return 0;
}
