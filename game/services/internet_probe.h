#pragma once
// The address InternetChecker probes with a HEAD request: a deployment
// setting, empty unless a deployment names one. Without an address nothing
// is probed and the checker trusts what the device reports of its network.

#include <string>
#include <string_view>

// The address in use; starts empty.
std::string& InternetProbeAddress();

// Why `address` cannot be probed, or "" when it can: an http or https URL
// with a host, and no blanks or control characters anywhere in it.
std::string InternetProbeProblem(std::string_view address);
