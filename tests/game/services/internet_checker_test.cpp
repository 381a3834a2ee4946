/*
 * Drives an InternetChecker through engine frames against loopback servers and checks when its
 * panel shows. MakeChecker wires one checker to a hidden panel, and StepUntil alternates frames
 * with a wall-clock deadline because the answer arrives from outside the frame loop. Game time
 * moves only through Step, so the pause between probes is measured in counted frames, while waits
 * on the network use the steady clock. The last test leaves the address empty and steers the
 * result through the application's reachability instead.
 */
#include "game/services/internet_checker.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "tests/sdk/loopback_http_server.h"

namespace {

constexpr float kDt = 0.02f;
// Long enough for a loaded machine: a loopback answer or refusal comes at once otherwise.
constexpr float kProbeTimeoutSeconds = 20;

class InternetCheckerTest : public ::testing::Test {
protected:
    InternetChecker& MakeChecker(const std::string& url) {
        engine::GameObject& object = engine_.CreateObject("InternetChecker");
        auto& checker = object.AddComponent<InternetChecker>();
        checker.noInternetPanel = &engine_.CreateObject("NoInternetPanel");
        // Hidden at first, so a panel found active later was shown by the checker.
        checker.noInternetPanel->SetActive(false);
        checker.probeUrl = url;
        checker.probeTimeoutSeconds = kProbeTimeoutSeconds;
        return checker;
    }
    // Frames until the probe has answered: it runs on a worker, so this waits
    // on the network, bounded by the probe's timeout.
    bool StepUntil(const std::function<bool()>& condition) {
        // The extra 5 s let a probe that runs into its 20 s timeout still have its result applied
        // before the wait ends at 25 s.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kProbeTimeoutSeconds + 5);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            engine_.Step(kDt);
            std::this_thread::yield();
        }
        // Asked once more, so a condition met by the last frame before the deadline still counts.
        return condition();
    }

    engine::CapturingLogSink log_;
    engine::Engine engine_;
};

struct ProbeCase {
    int status;
    bool panelShown;
};

// gtest prints the parameter through this, so a failing row reads as its status, such as 404.
std::ostream& operator<<(std::ostream& out, const ProbeCase& c) { return out << c.status; }

class InternetCheckerProbeTest : public InternetCheckerTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(InternetCheckerProbeTest, APanelFollowsEachProbe) {
    sdk::test::LoopbackHttpServer server(GetParam().status);
    InternetChecker& checker = MakeChecker(server.Url());

    ASSERT_TRUE(StepUntil([&] { return server.served() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return checker.noInternetPanel->activeSelf() == GetParam().panelShown; }));
    // The panel starts hidden, so for 204 and 200 the wait above is met at once. These ten frames,
    // 0.2 s of game time, give the answer time to be applied and would expose a panel shown by
    // mistake.
    for (int n = 0; n < 10; ++n) engine_.Step(kDt);

    EXPECT_EQ(checker.noInternetPanel->activeSelf(), GetParam().panelShown);
    EXPECT_EQ(server.lastMethod(), "HEAD");
}

INSTANTIATE_TEST_SUITE_P(Answers, InternetCheckerProbeTest,
                         ::testing::Values(ProbeCase{204, false}, ProbeCase{200, false}, ProbeCase{404, true},
                                           ProbeCase{500, true}));

TEST_F(InternetCheckerTest, ProbesOneAtATimeWithItsPauseBetween) {
    sdk::test::LoopbackHttpServer server(204);
    MakeChecker(server.Url());
    ASSERT_TRUE(StepUntil([&] { return server.served() == 1; }));

    // The cast gives 225 frames, 4.5 s of game time, which stays below the 5 s pause.
    for (int n = 0; n < static_cast<int>(4.5 / kDt); ++n) engine_.Step(kDt);
    EXPECT_EQ(server.served(), 1) << "waits 5 s of game time after an answer";

    ASSERT_TRUE(StepUntil([&] { return server.served() == 2; }));
}

TEST_F(InternetCheckerTest, NoAnswerAtAllShowsThePanel) {
    const sdk::test::RefusingLoopbackPort nobody;
    InternetChecker& checker = MakeChecker(nobody.Url());

    EXPECT_TRUE(StepUntil([&] { return checker.noInternetPanel->activeSelf(); }));
}

// Without an address nothing is sent: each pass takes the device's word,
// and the panel follows it at the next pass, 5 s of game time apart.
TEST_F(InternetCheckerTest, WithoutAnAddressEachPassTakesTheDevicesWord) {
    using engine::NetworkReachability;
    InternetChecker& checker = MakeChecker("");
    const auto runFor = [&](double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s is 5 frames, 4.5 s is 225
        // and 0.6 s is 30.
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5); ++n) engine_.Step(kDt);
    };
    runFor(0.1);
    EXPECT_FALSE(checker.noInternetPanel->activeSelf()) << "online at the first pass";

    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    runFor(4.5);
    EXPECT_FALSE(checker.noInternetPanel->activeSelf()) << "not before the next pass";
    // This brings the total to 5.2 s since the start, just past the second pass at about 5 s.
    runFor(0.6);
    EXPECT_TRUE(checker.noInternetPanel->activeSelf());

    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    runFor(5.1);
    EXPECT_FALSE(checker.noInternetPanel->activeSelf());
}

} // namespace
