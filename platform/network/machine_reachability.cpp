/*
 * Works out reachability in two steps: ReadMachineNetwork gathers the route tables and the running
 * interfaces, and ReachabilityOf looks for one interface that is in both. The parsing takes plain
 * text and touches no machine state, so it can be run on sample tables. MachineReachability::Read
 * joins the two and keeps the answer between reads.
 */
#include "platform/network/machine_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Route flags of the kernel's tables.
constexpr unsigned kRouteUp = 0x0001;
constexpr unsigned kRouteReject = 0x0200;

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return fields;
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        fields.push_back(line.substr(at, end - at));
        at = end;
    }
}

// The whole text must be hexadecimal: 0003 gives 3, while Flags stops at its second letter and is
// refused, as is an empty or overflowing text.
bool Hex(std::string_view text, unsigned& value) {
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && stop == text.data() + text.size();
}

bool AllZero(std::string_view text) {
    return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

// 0003 has the up bit and passes; 0201 is up but also rejects, so it leads nowhere.
bool Usable(std::string_view flags) {
    unsigned value = 0;
    return Hex(flags, value) && (value & kRouteUp) && !(value & kRouteReject);
}

template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        visit(text.substr(at, end - at));
        // Steps over the newline; for a last line without one this lands past the end and stops
        // the loop.
        at = end + 1;
    }
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

std::string ReadWhole(const char* path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::vector<std::string> DefaultRouteInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    std::vector<std::string> names;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line names the columns.
    ForEachLine(ipv4Routes, [&](std::string_view line) {
        const std::vector<std::string_view> f = Fields(line);
        if (f.size() < 8 || f[0] == "lo") return;
        if (f[1] == "00000000" && f[7] == "00000000" && Usable(f[3])) AddOnce(names, f[0]);
    });
    // Destination, its prefix length, source, its prefix length, next hop, metric, use, refs, flags, iface.
    ForEachLine(ipv6Routes, [&](std::string_view line) {
        const std::vector<std::string_view> f = Fields(line);
        if (f.size() < 10 || f[9] == "lo") return;
        if (f[0].size() == 32 && AllZero(f[0]) && f[1] == "00" && Usable(f[8])) AddOnce(names, f[9]);
    });
    return names;
}

engine::NetworkReachability ReachabilityOf(const MachineNetworkFacts& facts) {
    for (const std::string& name : DefaultRouteInterfaces(facts.ipv4Routes, facts.ipv6Routes))
        if (std::find(facts.runningInterfaces.begin(), facts.runningInterfaces.end(), name) !=
            facts.runningInterfaces.end())
            return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    return engine::NetworkReachability::NotReachable;
}

MachineNetworkFacts ReadMachineNetwork() {
    MachineNetworkFacts facts;
    facts.ipv4Routes = ReadWhole("/proc/net/route");
    facts.ipv6Routes = ReadWhole("/proc/net/ipv6_route");
    ifaddrs* list = nullptr;
    // Without the list no interface counts as running, so ReachabilityOf answers NotReachable
    // whatever the routes say.
    if (getifaddrs(&list) != 0) return facts;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        // An interface has an entry for each of its addresses, so its name can come up several
        // times.
        if (entry->ifa_name && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK))
            AddOnce(facts.runningInterfaces, entry->ifa_name);
    }
    freeifaddrs(list);
    return facts;
}

MachineReachability::MachineReachability(std::function<MachineNetworkFacts()> read, Clock now)
    : read_(std::move(read)), now_(std::move(now)) {}

engine::NetworkReachability MachineReachability::Read() {
    const auto now = now_();
    // known_ forces the first read whatever the clock says. After a read at 10.0 s, a call at 10.9
    // s gets the kept answer and one at 11.0 s reads again.
    if (!known_ || now - readAt_ >= kReadEvery) {
        last_ = ReachabilityOf(read_());
        readAt_ = now;
        known_ = true;
    }
    return last_;
}

} // namespace platform
