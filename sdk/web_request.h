#pragma once
// One HTTP request, made on a worker thread with libcurl so that the frame
// never waits on the network. The caller polls isDone() on the main thread
// (a routine's WaitUntil) and reads the result there. Dropping the request
// while it is in flight is safe: the worker finishes on its own and nothing
// reads what it writes. Every request has a timeout, so none waits forever,
// and its workers' owner stops and joins it (WebWorkers), so none outlives it.

#include <atomic>
#include <memory>
#include <string>

namespace sdk {

class WebWorkers;

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest {
public:
    static constexpr double kDefaultTimeoutSeconds = 10;

    // method is "GET" or "HEAD".
    WebRequest(std::string url, std::string method, double timeoutSeconds = kDefaultTimeoutSeconds);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the request on the process's workers, or on `workers`; a second
    // call does nothing.
    void Send();
    void Send(WebWorkers& workers);
    bool isDone() const;
    // InProgress until done. An HTTP status of 400 or more is a ProtocolError.
    WebRequestResult result() const;
    long responseCode() const; // 0 without an answer
    std::string error() const; // empty on success

private:
    struct Shared;
    // The worker thread's body; it writes only into `shared`.
    static void Perform(const std::string& url, const std::string& method, double timeoutSeconds,
                        const std::atomic<bool>& stopping, const std::shared_ptr<Shared>& shared);
    std::string url_;
    std::string method_;
    double timeoutSeconds_;
    std::shared_ptr<Shared> shared_;
};

} // namespace sdk
