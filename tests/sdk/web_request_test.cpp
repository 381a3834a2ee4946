#include "sdk/web_request.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "sdk/web_workers.h"
#include "tests/sdk/loopback_http_server.h"

namespace sdk {
namespace {

// Long enough for a loaded machine: a loopback answer or refusal comes at once otherwise.
constexpr double kTimeoutSeconds = 20;

// Waits for the worker, as a routine would over frames; bounded by the request's own timeout.
void AwaitDone(const WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kTimeoutSeconds + 5);
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    ASSERT_TRUE(request.isDone());
}

struct StatusCase {
    int status;
    WebRequestResult expected;
};

std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.status; }

class WebRequestStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(WebRequestStatusTest, AnHttpErrorStatusIsAProtocolError) {
    test::LoopbackHttpServer server(GetParam().status);
    WebRequest request(server.Url(), "HEAD", kTimeoutSeconds);
    EXPECT_EQ(request.result(), WebRequestResult::InProgress);

    request.Send();
    AwaitDone(request);

    EXPECT_EQ(request.result(), GetParam().expected);
    EXPECT_EQ(request.responseCode(), GetParam().status);
    EXPECT_EQ(server.lastMethod(), "HEAD");
    EXPECT_EQ(request.error().empty(), GetParam().expected == WebRequestResult::Success);
}

INSTANTIATE_TEST_SUITE_P(Statuses, WebRequestStatusTest,
                         ::testing::Values(StatusCase{200, WebRequestResult::Success},
                                           StatusCase{204, WebRequestResult::Success},
                                           StatusCase{404, WebRequestResult::ProtocolError},
                                           StatusCase{503, WebRequestResult::ProtocolError}));

TEST(WebRequestTest, NobodyListeningIsAConnectionError) {
    const test::RefusingLoopbackPort nobody;
    WebRequest request(nobody.Url(), "HEAD", kTimeoutSeconds);

    request.Send();
    AwaitDone(request);

    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_FALSE(request.error().empty());
}

// The port a "nobody listening" test asks stays its own: another test's
// server cannot be given it meanwhile and answer in nobody's place, as it
// could a port freed by a server that went.
TEST(WebRequestTest, ARefusingPortIsHeldWhileItLives) {
    const test::RefusingLoopbackPort nobody;
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(other, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(nobody.port()));
    EXPECT_NE(::bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "the port was free to take";
    EXPECT_EQ(errno, EADDRINUSE);
    ::close(other);
}

TEST(WebRequestTest, OnlyHttpAddressesAreRequested) {
    WebRequest request("file:///etc/passwd", "GET", kTimeoutSeconds);

    request.Send();
    AwaitDone(request);

    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
}

} // namespace
} // namespace sdk

namespace sdk {
namespace {

// Workers that go stop the request in flight and wait for it: it ends as a
// connection error, not a thread left running into the process's exit.
TEST(WebWorkersTest, GoingStopsAndJoinsTheRequestInFlight) {
    const test::SilentLoopbackPort silent;
    WebRequest request(silent.Url(), "GET", kTimeoutSeconds);
    {
        WebWorkers workers;
        request.Send(workers);
        EXPECT_FALSE(request.isDone()) << "a silent port answered";
    }
    ASSERT_TRUE(request.isDone()) << "the worker outlived its owner";
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request.error().find("stopped"), std::string::npos) << request.error();
}

// Finished workers are joined as the next starts: the list holds what is in flight.
TEST(WebWorkersTest, FinishedWorkersDoNotPileUp) {
    test::LoopbackHttpServer server(200);
    WebWorkers workers;
    for (int i = 0; i < 5; ++i) {
        WebRequest request(server.Url(), "HEAD", kTimeoutSeconds);
        request.Send(workers);
        AwaitDone(request);
        EXPECT_EQ(request.result(), WebRequestResult::Success);
    }
    EXPECT_LE(workers.running(), 2u);
}

// The process ends with a request in flight on its own workers: it exits
// cleanly, the worker stopped before the libraries' exit handlers run.
TEST(WebWorkersDeathTest, ExitWithARequestInFlightIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::SilentLoopbackPort silent;
    EXPECT_EXIT(
        {
            WebRequest request(silent.Url(), "GET", kTimeoutSeconds);
            request.Send();
            std::exit(request.isDone() ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace sdk
