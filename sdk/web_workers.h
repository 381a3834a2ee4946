#pragma once
// The threads HTTP requests run on. None is left running when its owner
// goes: the destructor tells them to stop (a request in flight ends within
// about a second, as an error) and joins them. The process's own set is made
// after libcurl's global start, so it is gone before the TLS library's exit
// handlers free what a worker could still be using.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

class WebWorkers {
public:
    // The work reads `stopping` and gives up once it is set.
    using Work = std::function<void(const std::atomic<bool>& stopping)>;

    WebWorkers() = default;
    ~WebWorkers();
    WebWorkers(const WebWorkers&) = delete;
    WebWorkers& operator=(const WebWorkers&) = delete;

    // The set every request uses unless given another; lives until exit.
    static WebWorkers& Process();
    // libcurl's global start, once, before any request is made.
    static void StartCurl();

    void Start(Work work);
    // Threads started and not yet joined (finished ones are joined at the next Start).
    std::size_t running() const;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
    std::atomic<bool> stopping_{false};
};

} // namespace sdk
