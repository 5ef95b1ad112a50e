/*
 * Downloads one address into `body`, driven by repeated calls to `IsDone`. The constructor sets up
 * the transfer and hands it to libcurl's multi handle; each `IsDone` then moves it on without
 * waiting, and during that call libcurl runs `Keep` for data and `Note` for progress. `Progress`
 * only reads the counts `Note` left, so it stands still unless `IsDone` is called.
 */
#include "platform/backend/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>

namespace {

struct Counts {
    curl_off_t received = 0, expected = 0; // Bytes; 0 expected while unknown.
};

} // namespace

struct WebRequest::Transfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    Counts counts;

    // The easy handle is detached before either is cleaned up, which also lets an unfinished
    // request be destroyed.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

namespace {

size_t Keep(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// libcurl passes the total before the amount so far, the reverse of the order in `Counts`. The
// upload figures are ignored, and a result of 0 lets the transfer go on.
int Note(void* counts, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    *static_cast<Counts*>(counts) = {received, expected};
    return 0;
}

} // namespace

WebRequest::WebRequest(const std::string& url) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Whatever the address says, this fetches web pages and nothing else, and never runs on a signal.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own protocol list, so an address that starts on the web can't lead to
    // another scheme.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Keep);
    // libcurl keeps the address of this object's member, so the object must not move while the
    // transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Note);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer->counts);
    // Without this, libcurl leaves progress off and never calls `Note`.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() {
    if (isDone)
        return true;
    int running = 0;
    if (const CURLMcode failure = curl_multi_perform(transfer->multi, &running); failure != CURLM_OK) {
        error = curl_multi_strerror(failure);
        // A failure of the multi handle itself is final: the request counts as done, with the
        // error set.
        return isDone = true;
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(transfer->multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        if (message->data.result != CURLE_OK)
            error = curl_easy_strerror(message->data.result);
        else if (status >= 400)
            error = fmt::format("HTTP/1.1 {}", status);
        isDone = true;
    }
    return isDone;
}

float WebRequest::Progress() const {
    // Done counts as 1 even after a failure or when the length was never known. Before that, 256
    // of 1024 bytes gives 0.25.
    if (isDone)
        return 1;
    const Counts& counts = transfer->counts;
    return counts.expected > 0 ? static_cast<float>(counts.received) / static_cast<float>(counts.expected) : 0;
}
