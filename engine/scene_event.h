#pragma once
// A list of calls set in the scene that a component fires. May be empty.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class BasicSceneEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }
    // Index loop: a listener may add more, which run in this call too.
    void Invoke(Args... args) const {
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            auto listener = listeners_[i];
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

using SceneEvent = BasicSceneEvent<>;

} // namespace engine
