/*
 * Checks how the machine's network state is judged from Linux routing tables. Route text in the
 * kernel's IPv4 and IPv6 layouts goes through the parser that names the default-route interfaces,
 * then through the verdict that joins those names with the running interfaces. A second part puts
 * a counting reader and a hand-moved clock into the caching reader, so its timing is tested
 * without waiting. The last test reads the real tables and therefore asserts only what holds on a
 * machine that is offline too.
 */
#include "platform/network/machine_reachability.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::NetworkReachability;
using platform::MachineNetworkFacts;

constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
// A default route through eth0 and the local network's own route.
constexpr const char* kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                     "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// The destination is not zero, so this route leads to one network only and must not count as a
// default.
constexpr const char* kIpv4LocalOnly = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
// The flags are the second column from the end, just before the interface name: 00000003 is up (1)
// plus gateway (2).
constexpr const char* kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
    "00000400 00000001 00000000 00000003 wlan0\n";
// The kernel's "unreachable" default on the loopback, and a rejected one on an interface.
constexpr const char* kIpv6Unreachable =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00200200 lo\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
    "ffffffff 00000001 00000000 00000201 eth1\n";

// The two expectations are kept apart because a default route can exist on an interface that is
// not running.
struct RouteCase {
    const char* name;
    std::string ipv4;
    std::string ipv6;
    std::vector<std::string> running;
    std::vector<std::string> defaultRoutes;
    NetworkReachability reads;
};

class MachineRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(MachineRouteTest, ReachableOnlyThroughARunningInterfaceWithADefaultRoute) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(platform::DefaultRouteInterfaces(c.ipv4, c.ipv6), c.defaultRoutes);
    EXPECT_EQ(platform::ReachabilityOf(MachineNetworkFacts{c.ipv4, c.ipv6, c.running}), c.reads);
}

// A std::string, because two char pointers cannot be joined with + in the cases below.
const std::string kHeader = kIpv4Header;

// Flags decide several of these: 0003 has the up bit (1), while 0002 has only the gateway bit and
// must be left out. The garbled rows have too few fields, spaces for tabs or flags that are not
// hexadecimal, and must be skipped without failing.
INSTANTIATE_TEST_SUITE_P(
    Tables, MachineRouteTest,
    ::testing::Values(
        RouteCase{"DefaultRouteUp", kHeader + kIpv4Default, "", {"eth0"}, {"eth0"},
                  NetworkReachability::ReachableViaLocalAreaNetwork},
        RouteCase{"DefaultRouteOnAnInterfaceThatIsDown", kHeader + kIpv4Default, "", {"wlan0"}, {"eth0"},
                  NetworkReachability::NotReachable},
        RouteCase{"LocalNetworkWithoutDefault", kHeader + kIpv4LocalOnly, "", {"eth0"}, {},
                  NetworkReachability::NotReachable},
        RouteCase{"OnlyIpv6Default", kHeader, kIpv6Default, {"wlan0"}, {"wlan0"},
                  NetworkReachability::ReachableViaLocalAreaNetwork},
        RouteCase{"UnreachableAndRejectedDefaults", kHeader, kIpv6Unreachable, {"eth1"}, {},
                  NetworkReachability::NotReachable},
        RouteCase{"NoTablesAtAll", "", "", {"eth0"}, {}, NetworkReachability::NotReachable},
        RouteCase{"DefaultRouteNotUp", kHeader + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
                  {"eth0"}, {}, NetworkReachability::NotReachable},
        RouteCase{"GarbledLines", kHeader + "eth0 00000000\nnonsense\n\t\n" + "eth0\t00000000\t0\tzz\t0\t0\t0\t00000000\n",
                  "short line\n", {"eth0"}, {}, NetworkReachability::NotReachable}),
    [](const auto& info) { return std::string(info.param.name); });

// The machine is asked once a second at most, and what it said stands between.
TEST(MachineReachabilityTest, AsksTheMachineAtMostOnceASecond) {
    int reads = 0;
    bool online = true;
    // Captured by reference below, so adding to it moves the clock the reader sees. It starts at
    // the clock's zero, where the first read must still ask the machine.
    auto now = std::chrono::steady_clock::time_point{};
    platform::MachineReachability machine(
        [&] {
            ++reads;
            return online ? MachineNetworkFacts{kHeader + kIpv4Default, "", {"eth0"}} : MachineNetworkFacts{};
        },
        [&] { return now; });

    EXPECT_EQ(machine.Read(), NetworkReachability::ReachableViaLocalAreaNetwork);
    online = false;
    // At 900 ms the old answer must stand although the machine is already offline; the further 100
    // ms reach exactly 1000 ms, where it must be asked again.
    now += std::chrono::milliseconds(900);
    EXPECT_EQ(machine.Read(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(reads, 1);
    now += std::chrono::milliseconds(100);
    EXPECT_EQ(machine.Read(), NetworkReachability::NotReachable);
    EXPECT_EQ(reads, 2);
}

// This machine, read for real: the route table is there to read (its header
// at least) and the loopback never counts as a way out.
TEST(MachineReachabilityTest, ReadsThisMachinesTablesAndLeavesTheLoopbackOut) {
    const MachineNetworkFacts facts = platform::ReadMachineNetwork();
    EXPECT_NE(facts.ipv4Routes.find("Iface"), std::string::npos) << facts.ipv4Routes;
    for (const std::string& name : facts.runningInterfaces) EXPECT_NE(name, "lo");
}

} // namespace
