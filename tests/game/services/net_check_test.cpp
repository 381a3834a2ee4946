/*
 * Checks that NetCheck puts up a copy of a prefab when one of its 5 s checks finds no network, and
 * removes it at a check after the network returns. The scene builders attach the template only
 * while withTemplate_ is set, and the tests advance game time with RunFor. Copy looks for an
 * active copy, while Copies counts hidden ones too, so together they tell a hidden copy from a
 * removed or doubled one. Later tests change scenes under a standing copy to see who takes charge
 * of it.
 */
#include "game/services/net_check.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {

constexpr float kDt = 0.125f; // a binary fraction, so the 5 s checks land on frames
using engine::NetworkReachability;

class NetCheckTest : public ::testing::Test {
protected:
    NetCheckTest() {
        panel_ = std::make_shared<engine::Prefab>("NoInternet", [](engine::Scene& scene, engine::Transform* parent)
                                                                    -> engine::GameObject& {
            return scene.CreateObject("NoInternet(Clone)", parent);
        });
        for (const char* name : {"First", "Second"})
            engine_.scenes().Add(name, [this](engine::Scene& scene) {
                auto& check = scene.CreateObject("NetCheck").AddComponent<NetCheck>();
                // Read when the scene is loaded, so a test can clear withTemplate_ at its start
                // and get a watcher with no template.
                if (withTemplate_) check.noInternetPanelPrefab = panel_;
            });
    }
    void Load(const char* scene) { engine_.LoadSceneNow(scene); }
    void RunFor(double seconds) {
        // With this step 5 s is exactly 40 frames, so running 4.875 s stops one frame before the
        // first check.
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    }
    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : NetworkReachability::NotReachable);
    }
    // Null can mean that the copy is hidden or that it is gone; Copies tells the two apart.
    engine::GameObject* Copy() { return engine_.FindActive("NoInternet(Clone)"); }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
    engine::PrefabRef panel_;
    bool withTemplate_ = true;
};

TEST_F(NetCheckTest, OfflineShowsACopyThatOutlivesTheSceneUntilTheNetworkReturns) {
    SetOnline(false);
    Load("First");
    RunFor(4.875);
    EXPECT_EQ(Copy(), nullptr) << "the first check is 5 s in";
    RunFor(0.125);
    ASSERT_NE(Copy(), nullptr);
    EXPECT_TRUE(log_.Contains(" No Internet - Panel Shown"));

    SetOnline(true);
    RunFor(5);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_TRUE(log_.Contains(" Internet Back - Panel Hidden"));
}

TEST_F(NetCheckTest, AHiddenCopyIsShownAgainWhileStillOffline) {
    SetOnline(false);
    Load("First");
    RunFor(5);
    engine::GameObject* copy = Copy();
    ASSERT_NE(copy, nullptr);
    // Hiding keeps the object alive, so the pointer stays usable, and the next check has to switch
    // on this same copy.
    copy->SetActive(false);

    RunFor(5);

    EXPECT_TRUE(copy->activeSelf());
    EXPECT_TRUE(log_.Contains("Internet still off — Re-enabled No Internet panel"));
}

TEST_F(NetCheckTest, MakesNoCheckWhileTheClockIsStopped) {
    SetOnline(false);
    Load("First");
    engine::Time::SetTimeScale(0);

    // 160 frames pass, but at scale 0 they add no game time, and the checks count game time.
    RunFor(20);

    EXPECT_EQ(Copy(), nullptr);
    engine::Time::SetTimeScale(1);
    // The stopped frames counted for nothing, so a full 5 s is needed before the first check.
    RunFor(5);
    EXPECT_NE(Copy(), nullptr);
}

// Every copy in the scenes and the persistent set, active or not.
int Copies(engine::Engine& engine) {
    int copies = 0;
    // The copy outlives the scene it was made in, so looking through the active scene alone could
    // miss it.
    for (engine::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& object : scene->objects()) copies += object->name == "NoInternet(Clone)";
    return copies;
}

TEST_F(NetCheckTest, TheCopyLivesOnInTheNextSceneWhoseWatcherRemovesItWhenTheNetworkReturns) {
    SetOnline(false);
    Load("First");
    RunFor(5);
    Load("Second");
    engine_.Step(kDt);
    EXPECT_NE(Copy(), nullptr) << "kept across the load";

    // Time for two checks by the second watcher while still offline, each a chance to add a second
    // copy by mistake.
    RunFor(10);
    EXPECT_EQ(Copies(engine_), 1) << "the next watcher takes the copy over rather than making another";

    SetOnline(true);
    RunFor(5);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_EQ(Copies(engine_), 0);
    EXPECT_TRUE(log_.Contains(" Internet Back - Panel Hidden"));
}

TEST_F(NetCheckTest, ACopyLeftOverASceneWithoutAWatcherRemovesItselfOnceTheNetworkIsBack) {
    // This scene has no NetCheck, so nothing but the copy itself can notice that the network is
    // back.
    engine_.scenes().Add("Plain", [](engine::Scene& scene) { scene.CreateObject("Nothing to watch with"); });
    SetOnline(false);
    Load("First");
    RunFor(5);
    ASSERT_NE(Copy(), nullptr);

    Load("Plain");
    // Time for the copy to check the network on its own while it is still off; it must not remove
    // itself.
    RunFor(10);
    EXPECT_NE(Copy(), nullptr) << "still offline: the cover stays";

    SetOnline(true);
    RunFor(5);
    EXPECT_EQ(Copies(engine_), 0);
    EXPECT_TRUE(log_.Contains(" Internet Back - Panel Hidden"));
}

TEST_F(NetCheckTest, WithoutATemplateNothingShowsButTheOfflineStateIsKept) {
    withTemplate_ = false;
    SetOnline(false);
    Load("First");
    RunFor(10);

    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FALSE(log_.Contains(" No Internet - Panel Shown"));
    SetOnline(true);
    RunFor(5);
    EXPECT_FALSE(log_.Contains(" Internet Back - Panel Hidden")) << "nothing to hide";
}

} // namespace
