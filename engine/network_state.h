#pragma once
// What the device says of its network, as the game asks it: read from a
// source (the machine the game runs on), or held at one state (a test, or a
// run that is offline on purpose). Holding a state drops the source.

#include <memory>

#include "engine/application.h"

namespace engine {

class ReachabilitySource {
public:
    virtual ~ReachabilitySource() = default;
    virtual NetworkReachability Read() = 0;
};

class NetworkState {
public:
    NetworkReachability reachability() const { return source_ ? source_->Read() : held_; }
    void Hold(NetworkReachability reachability) {
        source_.reset();
        held_ = reachability;
    }
    void ReadFrom(std::unique_ptr<ReachabilitySource> source) { source_ = std::move(source); }
    bool readsSource() const { return source_ != nullptr; }

private:
    std::unique_ptr<ReachabilitySource> source_;
    // Without a source the device is on the local network: headless play and tests.
    NetworkReachability held_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

} // namespace engine
