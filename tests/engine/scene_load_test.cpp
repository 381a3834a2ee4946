/*
 * Checks when a scene load takes effect and what survives it. Recorder behaviours write their
 * callbacks to a shared log, and the tests compare that log with the exact order expected. A
 * request made during a frame is held until the frame ends; then the old scene is torn down, the
 * new one is built and woken, and the load listeners are told. Persistent objects pass through
 * with their children and routines. Unknown scenes, repeated requests, the clocks and an immediate
 * load asked for in mid-frame are covered as well.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/time.h"
#include "tests/engine/test_scene_fixture.h"

namespace engine::test {
namespace {

// Survives loads and writes "Keeper.SceneLoaded <name>" on each one.
class Keeper : public Recorder {
public:
    using Recorder::Recorder;
    void Awake() override {
        Recorder::Awake();
        // Moves the object to the persistent scene, so that neither it nor the listener's captured
        // this goes away with the scene that built it.
        DontDestroyOnLoad(gameObject());
        gameObject().scene().engine().AddSceneLoadedListener(
            *this, [this](const Scene& scene) { Record("SceneLoaded " + scene.name()); });
    }
};

// Asks for "Play" in its second Update.
class Loader : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override {
        Recorder::Update();
        // The count passes 2 once, so the request is made a single time. The entry after it proves
        // that Update carries on past the call.
        if (++updates_ == 2) {
            SceneManager::LoadScene("Play");
            Record("LoadScene Play");
        }
    }

private:
    int updates_ = 0;
};

class SceneLoadTest : public SceneFixture {
protected:
    // The order of these calls fixes the build indices that other tests use: Boot is 0, Menu 1 and
    // Play 2. The callbacks run when a scene is loaded, not here.
    void SetUp() override {
        engine.scenes().Add("Boot", [](Scene&) {});
        engine.scenes().Add("Menu", [this](Scene& scene) {
            scene.CreateObject("Keeper").AddComponent<Keeper>(&log);
            CreateRecorded(scene, "Button");
            scene.CreateObject("Loader").AddComponent<Loader>(&log);
        });
        engine.scenes().Add("Play", [this](Scene& scene) {
            CreateRecorded(scene, "Hero");
            CreateRecorded(scene, "Hud");
        });
    }
};

TEST_F(SceneLoadTest, LoadHappensAtTheEndOfTheFrameInOrder) {
    engine.LoadSceneNow("Menu");
    Step();
    // The first frame is the loader's first Update. Clearing here leaves the second frame, at
    // whose end the load happens, and the third, which is the new scene's first.
    log.clear();
    Step(2);
    // Teardown goes in passes, with OnDisable on all old objects before the first OnDestroy.
    // Waking goes object by object, Awake and then OnEnable, before the next object is touched.
    EXPECT_EQ(Only({"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy", "SceneLoaded",
                    "LoadScene"}),
              (EventLog{
                  "Keeper.Update", "Button.Update", "Loader.Update", "Loader.LoadScene Play", // the frame goes on
                  "Keeper.LateUpdate", "Button.LateUpdate", "Loader.LateUpdate",            //
                  "Button.OnDisable", "Loader.OnDisable", "Button.OnDestroy", "Loader.OnDestroy",
                  "Hero.Awake", "Hero.OnEnable", "Hud.Awake", "Hud.OnEnable", //
                  "Keeper.SceneLoaded Play",                                  // after the new scene woke
                  "Hero.Start", "Hud.Start",                                  // next frame, before any Update
                  "Keeper.Update", "Hero.Update", "Hud.Update",               //
                  "Keeper.LateUpdate", "Hero.LateUpdate", "Hud.LateUpdate",
              }));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Play");
    EXPECT_EQ(FindActiveObject("Button"), nullptr);
    EXPECT_EQ(FindActiveObject("Loader"), nullptr);
    ASSERT_NE(FindActiveObject("Keeper"), nullptr);
    // The keeper has to live outside the active scene, which is what spares it from the teardown.
    EXPECT_EQ(&FindActiveObject("Keeper")->scene(), &engine.persistentScene());
}

Routine TickEveryFrame(Recorder& owner) {
    for (;;) {
        co_await NextFrame{};
        owner.Record("Tick");
    }
}

TEST_F(SceneLoadTest, PersistentObjectsKeepTheirChildrenAndRoutines) {
    engine.LoadSceneNow("Menu");
    GameObject& keeper = *FindActiveObject("Keeper");
    // The lookup by base type finds the Keeper component, since Keeper derives from Recorder.
    Recorder& keeperRecorder = *keeper.GetComponent<Recorder>();
    // Built through the active scene but parented to the keeper, so it has to follow its parent
    // and not go down with the menu.
    const Ref<GameObject> badge = CreateRecorded(engine.activeScene(), "Badge", &keeper.transform());
    Recorder& button = *FindActiveObject("Button")->GetComponent<Recorder>();
    keeperRecorder.StartRoutine(TickEveryFrame(keeperRecorder));
    button.StartRoutine(TickEveryFrame(button));
    Step(2); // the loader asks for "Play" in the second frame

    ASSERT_EQ(SceneManager::ActiveSceneName(), "Play");
    log.clear();
    Step();
    // Both routines were ticking before the load. The button's must have ended with its object,
    // and no OnDestroy may trail into the new scene's first frame.
    EXPECT_EQ(Only({"Tick", "OnDestroy"}), EventLog{"Keeper.Tick"});
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->transform().parent(), &keeper.transform());
    EXPECT_EQ(Only({"Update"}), (EventLog{"Keeper.Update", "Badge.Update", "Hero.Update", "Hud.Update"}));
}

// Leaves debris behind when destroyed, as an effect spawner would.
class Crumbles : public Behaviour {
public:
    explicit Crumbles(EventLog* eventLog) : log_(eventLog) {}
    // Runs in the middle of the teardown, so the new object is born into a scene that is already
    // going away.
    void OnDestroy() override { CreateGameObject("Debris").AddComponent<Recorder>(log_); }

private:
    EventLog* log_;
};

TEST_F(SceneLoadTest, ObjectsMadeWhileTheOldSceneGoesAwayGoToo) {
    engine.LoadSceneNow("Menu");
    engine.activeScene().CreateObject("Wall").AddComponent<Crumbles>(&log);
    Step();
    log.clear();
    // The menu's loader asks for the same scene in its second Update, so both requests lead to one
    // place.
    engine.LoadScene("Play");
    Step(3);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Play");
    EXPECT_EQ(FindActiveObject("Debris"), nullptr);
    EventLog debris;
    for (const std::string& entry : log)
        if (entry.starts_with("Debris.")) debris.push_back(entry);
    // The debris wakes as usual and is then torn down before any frame phase reaches it: there is
    // no Start or Update entry between OnEnable and OnDisable.
    EXPECT_EQ(debris, (EventLog{"Debris.Awake", "Debris.OnEnable", "Debris.OnDisable", "Debris.OnDestroy"}));
}

struct LoadCase {
    const char* name;
    std::function<void(Engine&)> load;
    const char* expectedScene;
    int expectedBuildIndex;
};

class SceneLoadByTest : public SceneLoadTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SceneLoadByTest, LoadsTheRegisteredSceneAtTheEndOfTheFrame) {
    engine.LoadSceneNow("Menu");
    GetParam().load(engine);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu") << "nothing happens before the frame ends";
    // The menu has not run a frame yet, so the pending request comes from the case and not from
    // its loader.
    EXPECT_TRUE(engine.HasPendingSceneLoad());
    Step();
    EXPECT_FALSE(engine.HasPendingSceneLoad());
    EXPECT_EQ(SceneManager::ActiveSceneName(), GetParam().expectedScene);
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), GetParam().expectedBuildIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SceneLoadByTest,
    ::testing::Values(LoadCase{"ByName", [](Engine& e) { e.LoadScene("Play"); }, "Play", 2},
                      LoadCase{"ByBuildIndex", [](Engine& e) { e.LoadScene(2); }, "Play", 2},
                      LoadCase{"BootIsIndexZero", [](Engine&) { SceneManager::LoadScene(0); }, "Boot", 0},
                      LoadCase{"LastRequestWins",
                               [](Engine&) {
                                   // Two requests in one frame: the second replaces the first, and
                                   // Boot is not loaded on the way.
                                   SceneManager::LoadScene("Boot");
                                   SceneManager::LoadScene("Play");
                               },
                               "Play", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndIgnored) {
    engine.LoadSceneNow("Menu");
    engine.LoadScene("Nowhere");
    ExpectError("Nowhere");
    // Three scenes are registered, so 3 is the first index past the end.
    engine.LoadScene(3);
    ExpectError("build index 3");
    engine.LoadScene(-1);
    ExpectError("build index -1");
    engine.LoadSceneNow("Limbo");
    ExpectError("Limbo");
    // None of the refused requests may leave something pending that the next step would carry out.
    EXPECT_FALSE(engine.HasPendingSceneLoad());
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_NE(FindActiveObject("Button"), nullptr);
}

// Reads the clocks when woken by the load.
class ClockReader : public Behaviour {
public:
    // Starts at -1, a time the clock does not give, so a missed Awake would show.
    double timeAtAwake = -1;
    void Awake() override { timeAtAwake = Time::time(); }
};

TEST_F(SceneLoadTest, TimeCountsFromApplicationStartAndTimeScaleSurvives) {
    engine.scenes().Add("Clock", [](Scene& scene) { scene.CreateObject("Clock").AddComponent<ClockReader>(); });
    engine.LoadSceneNow("Boot");
    Time::SetTimeScale(0.5f);
    Step(4, kExactDt);
    engine.LoadScene("Clock");
    Step(1, kExactDt);

    const ClockReader* clock = engine.FindObjectOfType<ClockReader>();
    ASSERT_NE(clock, nullptr);
    // The load comes at the end of the fifth frame: 5 x 0.125 s x 0.5 = 0.3125 s. The clock is not
    // reset for the new scene.
    EXPECT_DOUBLE_EQ(clock->timeAtAwake, 0.3125); // five frames at half speed
    Step(1, kExactDt);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Six frames of 0.125 s are 0.75 s of real time, and half of that in scaled time.
    EXPECT_DOUBLE_EQ(Time::time(), 0.375);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.75);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.75);
    EXPECT_EQ(Time::frameCount(), 6u);
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

// Calls LoadSceneNow from its Update, which must not free the scene mid-phase.
class EagerLoader : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override {
        Recorder::Update();
        // In mid-frame this call queues the load instead of doing it. If it tore the scene down
        // here, the Record below would run on a destroyed object.
        gameObject().scene().engine().LoadSceneNow("Play");
        Record("LoadSceneNow Play");
    }
};

TEST_F(SceneLoadTest, LoadSceneNowDuringAFrameWaitsForTheEndOfTheFrame) {
    LoadNow("Eager", [this](Scene& scene) {
        scene.CreateObject("Eager").AddComponent<EagerLoader>(&log);
        // Created after the loader, so its Update is still to come when the load is requested; a
        // scene freed at once would lose it.
        CreateRecorded(scene, "Late");
    });
    log.clear();
    Step();
    EXPECT_TRUE(logSink.ContainsSubstring("loads at the end of the frame"));
    // Both old behaviours finished their frame before the load tore them down.
    EXPECT_EQ(Only({"Update", "LateUpdate", "OnDestroy", "LoadSceneNow"}),
              (EventLog{"Eager.Update", "Eager.LoadSceneNow Play", "Late.Update", "Eager.LateUpdate",
                        "Late.LateUpdate", "Eager.OnDestroy", "Late.OnDestroy"}));
    EXPECT_EQ(engine.activeScene().name(), "Play");
}

} // namespace
} // namespace engine::test
