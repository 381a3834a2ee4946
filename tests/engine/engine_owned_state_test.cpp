// What a game sets of its screen and its listener is its engine's: the next
// engine of the same process starts from the reference screen and a listener
// unpaused at full volume, whatever the one before left.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace {

struct LeftBehind {
    const char* name;
    std::function<void()> set;
};

std::ostream& operator<<(std::ostream& out, const LeftBehind& c) { return out << c.name; }

void ExpectAsNew() {
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(engine::AudioListener::defaultGroup(), nullptr);
}

class EngineOwnedStateTest : public ::testing::TestWithParam<LeftBehind> {};

TEST_P(EngineOwnedStateTest, TheNextEngineStartsAsNew) {
    {
        engine::Engine before;
        GetParam().set();
    }
    SCOPED_TRACE("no engine running");
    ExpectAsNew();
    engine::Engine next;
    SCOPED_TRACE("the next engine");
    ExpectAsNew();
}

// A runner replaced by a new one: the new engine is made before the old one goes.
TEST_P(EngineOwnedStateTest, AnEngineMadeWhileTheOldOneLivesStartsAsNewAndOutlivesIt) {
    auto before = std::make_unique<engine::Engine>();
    GetParam().set();
    engine::Engine next;
    ExpectAsNew();
    engine::Screen::SetSize(800, 600);
    before.reset();
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 600);
    EXPECT_FALSE(engine::AudioListener::pause());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EngineOwnedStateTest,
    ::testing::Values(LeftBehind{"ScreenSize", [] { engine::Screen::SetSize(1280, 720); }},
                      LeftBehind{"ListenerPaused", [] { engine::AudioListener::SetPause(true); }},
                      LeftBehind{"ListenerPauseHeld", [] { engine::AudioListener::HoldPause(true); }},
                      LeftBehind{"ListenerSilent", [] { engine::AudioListener::SetVolume(0); }},
                      LeftBehind{"DefaultGroup",
                                 [] { engine::AudioListener::SetDefaultGroup(engine::MakeAudioMixerGroup("Music", 0)); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
