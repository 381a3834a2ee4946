#include "sdk/web_workers.h"

#include <algorithm>
#include <utility>

#include <curl/curl.h>

namespace sdk {

WebWorkers::~WebWorkers() {
    stopping_.store(true);
    std::vector<Worker> workers;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        workers.swap(workers_);
    }
    for (Worker& worker : workers) worker.thread.join();
}

void WebWorkers::StartCurl() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(started);
}

WebWorkers& WebWorkers::Process() {
    // libcurl first: what is made after it is destroyed before its exit handlers run.
    StartCurl();
    static WebWorkers workers;
    return workers;
}

void WebWorkers::Start(Work work) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const std::lock_guard<std::mutex> lock(mutex_);
    // The finished ones are joined here, so the list stays as short as what is in flight.
    const auto done = std::stable_partition(workers_.begin(), workers_.end(),
                                            [](const Worker& worker) { return !worker.finished->load(); });
    for (auto worker = done; worker != workers_.end(); ++worker) worker->thread.join();
    workers_.erase(done, workers_.end());
    workers_.push_back({std::thread([this, work = std::move(work), finished] {
                            work(stopping_);
                            finished->store(true);
                        }),
                        finished});
}

std::size_t WebWorkers::running() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return workers_.size();
}

} // namespace sdk
