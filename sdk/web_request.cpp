/*
 * Runs one HTTP request on a worker thread while its owner polls for the outcome. Send creates the
 * shared state and starts a task that performs the transfer with libcurl. The worker writes the
 * outcome under the mutex and sets done last; the accessors test done first and give placeholder
 * answers until then. The workers' stop flag reaches the transfer through curl's progress
 * callback, which can end it early.
 */
#include "sdk/web_request.h"

#include <atomic>
#include <mutex>
#include <utility>

#include <curl/curl.h>

#include "sdk/web_workers.h"

namespace sdk {

struct WebRequest::Shared {
    std::atomic<bool> done{false};
    std::mutex mutex; // guards the fields below until done is set
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;
    std::string error;
};

namespace {

// Discards a body: a HEAD has none and a GET's is not read here.
std::size_t IgnoreBody(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) { return size * count; }

// Called by libcurl at least once a second while a transfer lasts: a nonzero
// answer ends it.
int StopWhenAsked(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

} // namespace

void WebRequest::Perform(const std::string& url, const std::string& method, double timeoutSeconds,
                         const std::atomic<bool>& stopping, const std::shared_ptr<Shared>& shared) {
    // Also the outcome when no curl handle can be made, as that branch sets only the error text.
    WebRequestResult result = WebRequestResult::ConnectionError;
    long code = 0;
    std::string error;
    if (CURL* curl = curl_easy_init()) {
        // Zeroed so that an empty first character later shows that curl wrote no text of its own.
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOBODY, method == "HEAD" ? 1L : 0L);
        // Curl takes whole milliseconds: 2.5 seconds becomes 2500.
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // safe on a worker thread
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreBody);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        // Progress callbacks are off by default; without this line StopWhenAsked would not be
        // called.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
        // Curl wants a plain void pointer, so const is cast away here; StopWhenAsked restores it
        // and only reads the flag.
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));
        const CURLcode status = curl_easy_perform(curl);
        // Read even after a failure, since a transfer may break after its status arrived; it is 0
        // if no response came.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        if (status != CURLE_OK) {
            result = status == CURLE_WRITE_ERROR || status == CURLE_BAD_CONTENT_ENCODING
                         ? WebRequestResult::DataProcessingError
                         : WebRequestResult::ConnectionError;
            // A requested stop gets its own words first, then curl's detailed message, then the
            // general text for the status.
            error = status == CURLE_ABORTED_BY_CALLBACK ? "stopped: the game is closing"
                    : message[0]                        ? message
                                                        : curl_easy_strerror(status);
        } else if (code >= 400) {
            // The transfer itself worked, so a 404 is told apart from a lost connection and reads
            // "HTTP 404".
            result = WebRequestResult::ProtocolError;
            error = "HTTP " + std::to_string(code);
        } else {
            result = WebRequestResult::Success;
        }
        curl_easy_cleanup(curl);
    } else {
        error = "the HTTP client could not start";
    }
    const std::lock_guard<std::mutex> lock(shared->mutex);
    shared->result = result;
    shared->responseCode = code;
    shared->error = std::move(error);
    // Must stay last: the release pairs with the acquire in isDone, so a reader that sees true
    // also sees the finished fields.
    shared->done.store(true, std::memory_order_release);
}

WebRequest::WebRequest(std::string url, std::string method, double timeoutSeconds)
    : url_(std::move(url)), method_(std::move(method)), timeoutSeconds_(timeoutSeconds) {}

// Neither waits for nor cancels a running transfer; the task's own reference keeps Shared alive
// until it ends.
WebRequest::~WebRequest() = default;

void WebRequest::Send() { Send(WebWorkers::Process()); }

void WebRequest::Send(WebWorkers& workers) {
    // One object makes one transfer: a second Send does nothing, even after the first has
    // finished.
    if (shared_) return;
    WebWorkers::StartCurl();
    shared_ = std::make_shared<Shared>();
    // Captures copies rather than this, so the task never touches the request object.
    workers.Start([url = url_, method = method_, timeout = timeoutSeconds_, shared = shared_](
                      const std::atomic<bool>& stopping) { Perform(url, method, timeout, stopping, shared); });
}

bool WebRequest::isDone() const { return shared_ && shared_->done.load(std::memory_order_acquire); }

WebRequestResult WebRequest::result() const {
    // Covers a request not yet sent as well, when shared_ is null and must not be dereferenced.
    if (!isDone()) return WebRequestResult::InProgress;
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->result;
}

long WebRequest::responseCode() const {
    if (!isDone()) return 0;
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->responseCode;
}

std::string WebRequest::error() const {
    if (!isDone()) return {};
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->error;
}

} // namespace sdk
