#pragma once
// A list of handlers an ad SDK fires for one kind of event. Handlers are only
// ever added, like the SDKs' own events: a game that subscribes twice hears
// each event twice.

#include <functional>
#include <utility>
#include <vector>

namespace sdk {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent& operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
        return *this;
    }
    // A handler may subscribe more while it runs: walk a copy.
    void Invoke(Args... args) const {
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) handler(args...);
    }
    std::size_t HandlerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace sdk
