#include "sdk/web_request.h"

#include <chrono>
#include <ostream>
#include <thread>

#include <gtest/gtest.h>

#include "tests/sdk/loopback_http_server.h"

namespace sdk {
namespace {

// Waits for the worker, as a routine would over frames; bounded by the request's own timeout.
void AwaitDone(const WebRequest& request) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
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
    WebRequest request(server.Url(), "HEAD", 2);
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
    std::string url;
    {
        test::LoopbackHttpServer gone(200);
        url = gone.Url();
    }
    WebRequest request(url, "HEAD", 2);

    request.Send();
    AwaitDone(request);

    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_FALSE(request.error().empty());
}

TEST(WebRequestTest, OnlyHttpAddressesAreRequested) {
    WebRequest request("file:///etc/passwd", "GET", 2);

    request.Send();
    AwaitDone(request);

    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
}

} // namespace
} // namespace sdk
