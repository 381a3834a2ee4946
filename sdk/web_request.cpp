#include "sdk/web_request.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

namespace sdk {

struct WebRequest::Shared {
    std::atomic<bool> done{false};
    std::mutex mutex; // guards the fields below until done is set
    WebRequestResult result = WebRequestResult::InProgress;
    long responseCode = 0;
    std::string error;
};

namespace {

void InitialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(initialised);
}

// Discards a body: a HEAD has none and a GET's is not read here.
std::size_t IgnoreBody(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) { return size * count; }

} // namespace

void WebRequest::Perform(const std::string& url, const std::string& method, double timeoutSeconds,
                         const std::shared_ptr<Shared>& shared) {
    WebRequestResult result = WebRequestResult::ConnectionError;
    long code = 0;
    std::string error;
    if (CURL* curl = curl_easy_init()) {
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOBODY, method == "HEAD" ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // safe on a worker thread
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreBody);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        const CURLcode status = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        if (status != CURLE_OK) {
            result = status == CURLE_WRITE_ERROR || status == CURLE_BAD_CONTENT_ENCODING
                         ? WebRequestResult::DataProcessingError
                         : WebRequestResult::ConnectionError;
            error = message[0] ? message : curl_easy_strerror(status);
        } else if (code >= 400) {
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
    shared->done.store(true, std::memory_order_release);
}

WebRequest::WebRequest(std::string url, std::string method, double timeoutSeconds)
    : url_(std::move(url)), method_(std::move(method)), timeoutSeconds_(timeoutSeconds) {}

WebRequest::~WebRequest() = default;

void WebRequest::Send() {
    if (shared_) return;
    InitialiseCurlOnce();
    shared_ = std::make_shared<Shared>();
    std::thread(&WebRequest::Perform, url_, method_, timeoutSeconds_, shared_).detach();
}

bool WebRequest::isDone() const { return shared_ && shared_->done.load(std::memory_order_acquire); }

WebRequestResult WebRequest::result() const {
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
