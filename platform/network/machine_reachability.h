#pragma once
// Whether the machine the game runs on can reach a network: some interface
// that is up and running holds a default route (IPv4 or IPv6). That is what a
// device's reachability means; it does not prove that the internet answers.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/network_state.h"

namespace platform {

// What the machine says, as read from /proc/net/route, /proc/net/ipv6_route
// and the interface list.
struct MachineNetworkFacts {
    std::string ipv4Routes; // the text of /proc/net/route; empty when unreadable
    std::string ipv6Routes; // the text of /proc/net/ipv6_route
    std::vector<std::string> runningInterfaces; // up and running, loopback left out
};

MachineNetworkFacts ReadMachineNetwork();

// The interfaces holding a usable default route in either table; lines that
// do not read as routes are skipped.
std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes);

engine::NetworkReachability ReachabilityOf(const MachineNetworkFacts& facts);

// Asks the machine at most once a second: the game asks far more often than
// a network comes or goes.
class MachineReachability final : public engine::ReachabilitySource {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds kReadEvery{1};

    explicit MachineReachability(std::function<MachineNetworkFacts()> read = ReadMachineNetwork,
                                 Clock now = std::chrono::steady_clock::now);

    engine::NetworkReachability Read() override;

private:
    std::function<MachineNetworkFacts()> read_;
    Clock now_;
    bool known_ = false;
    std::chrono::steady_clock::time_point readAt_{};
    engine::NetworkReachability last_ = engine::NetworkReachability::NotReachable;
};

} // namespace platform
