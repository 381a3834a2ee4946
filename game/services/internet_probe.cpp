/*
 * Holds one address for the whole process and checks the form of a candidate, returning the first
 * problem found. Only the text is examined; nothing is contacted.
 */
#include "game/services/internet_probe.h"

#include <algorithm>

std::string& InternetProbeAddress() {
    static std::string address;
    return address;
}

std::string InternetProbeProblem(std::string_view address) {
    const bool plain = std::all_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, bytes above 0x7f are negative and would fail the comparison
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    if (!plain) return "must hold no blanks or control characters";
    std::string_view rest = address;
    if (rest.starts_with("https://")) rest.remove_prefix(8);
    else if (rest.starts_with("http://")) rest.remove_prefix(7);
    else return "must start with http:// or https://";
    // The port stays attached: "host:80/ping" gives "host:80", while ":80/ping" gives ":80" and is
    // refused below. With no delimiter the whole rest is taken.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.find('@') != std::string_view::npos || host.front() == ':')
        return "must name a host (and no user)";
    return {};
}
