/*
 * Sends one backend call at a time as an HTTP POST and collects its answer without blocking by
 * default. `Begin` builds a fresh easy handle and adds it to the multi handle; the network work
 * then happens only inside `Poll`, which has to be called repeatedly until it yields a reply. Both
 * share the `Transfer`, whose strings must stay in place while libcurl holds pointers into them.
 */
#include "platform/backend/CurlLink.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>

struct CurlLink::Transfer {
    CURLM* multi = curl_multi_init();
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string sent, received;

    // The easy handle has to leave the multi handle before the multi handle is cleaned up, hence
    // `End` first.
    ~Transfer() { End(), curl_multi_cleanup(multi); }

    void End() {
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        // Freed after the easy handle, which refers to this list without owning it. A null list is
        // accepted, so `End` can run twice.
        curl_slist_free_all(headers);
        easy = nullptr, headers = nullptr;
    }
};

namespace {

// libcurl may deliver one answer in several pieces, so each is appended. Returning less than the
// size given would abort the transfer.
size_t Keep(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

} // namespace

CurlLink::CurlLink(Options options) : options(std::move(options)) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Comes after the global initialisation, because constructing `Transfer` already calls
    // libcurl.
    transfer = std::make_unique<Transfer>();
}

CurlLink::~CurlLink() = default;

void CurlLink::Begin(const BackendRequest& request) {
    // A call still in flight is dropped here, and its reply never arrives.
    transfer->End();
    transfer->sent = request.body;
    transfer->received.clear();
    CURL* easy = transfer->easy = curl_easy_init();
    const std::string url = fmt::format("{}/call/{}", options.address, request.call);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    if (!options.extraAuthority.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, options.extraAuthority.c_str());
    transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json");
    if (!request.sessionToken.empty())
        transfer->headers =
            curl_slist_append(transfer->headers, fmt::format("Authorization: Bearer {}", request.sessionToken).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // libcurl keeps this pointer and doesn't copy the body, which is why the request's body was
    // copied into `sent` first.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->sent.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->sent.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
    curl_multi_add_handle(transfer->multi, easy);
}

std::optional<BackendReply> CurlLink::Poll(std::chrono::milliseconds patience) {
    if (!transfer->easy)
        return std::nullopt;
    int running = 0;
    curl_multi_perform(transfer->multi, &running);
    // With no patience, one pass is made and control returns. Otherwise this sleeps until there is
    // activity or the time is up, then makes a second pass to use what came.
    if (running && patience.count() > 0) {
        curl_multi_poll(transfer->multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
        curl_multi_perform(transfer->multi, &running);
    }
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(transfer->multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        // Copied out now, because `message` doesn't outlive the removal of its handle in `End`.
        const CURLcode result = message->data.result;
        std::optional<BackendReply> reply;
        if (result != CURLE_OK)
            reply = BackendReply::Failure(
                BackendError::Of(BackendErrorCode::Unreachable,
                                 fmt::format("The backend could not be reached: {}", curl_easy_strerror(result))));
        else
            reply = BackendReply{.status = static_cast<int>(status), .body = std::move(transfer->received)};
        // Clears `easy`, so a finished call gives its reply once and later polls return nothing
        // until the next `Begin`.
        transfer->End();
        return reply;
    }
    return std::nullopt;
}
