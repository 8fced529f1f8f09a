#include "platform/desktop/curl_http.h"

#include "engine/scene/engine.h"

#include <curl/curl.h>

namespace platform::desktop {
namespace {

constexpr auto Protocols = "http,https";
constexpr int PollMilliseconds = 50;

template <auto Free> struct Freer {
    void operator()(auto* object) const { Free(object); }
};

class Transfer {
public:
    explicit Transfer(const HttpRequest& wanted) : request(wanted) {}

    HttpResponse perform(const std::stop_token& stop) {
        if (!easy || !multi) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
        const CURLcode result = configure() ? run(stop) : CURLE_BAD_FUNCTION_ARGUMENT;
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};

        long status = 0;
        const char* finalURL = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &finalURL);
        return {.status = static_cast<int>(status), .finalURL = finalURL ? finalURL : "", .body = std::move(body)};
    }

private:
    bool set(CURLoption option, auto value) { return curl_easy_setopt(easy.get(), option, value) == CURLE_OK; }

    // Certificates and host names are checked unless that is switched off, and it is not.
    bool configure() {
        const bool common = set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, Protocols) &&
                            set(CURLOPT_TIMEOUT, long{std::max(1, request.timeoutSeconds)}) &&
                            set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, &Transfer::receive) &&
                            set(CURLOPT_WRITEDATA, this);
        if (!request.jsonBody)
            return common && set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols) &&
                   set(CURLOPT_MAXREDIRS, long{request.maxRedirects});
        headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
        return common && set(CURLOPT_HTTPHEADER, headers.get()) && set(CURLOPT_POSTFIELDS, request.jsonBody->c_str());
    }

    // In short steps, so that quitting never waits for a server.
    CURLcode run(const std::stop_token& stop) {
        curl_multi_add_handle(multi.get(), easy.get());
        int running = 1;
        while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.request.maxBodyBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    const HttpRequest& request;
    std::string body;
    std::unique_ptr<curl_slist, Freer<curl_slist_free_all>> headers;
    std::unique_ptr<CURLM, Freer<curl_multi_cleanup>> multi{curl_multi_init()};
    std::unique_ptr<CURL, Freer<curl_easy_cleanup>> easy{curl_easy_init()};
};

} // namespace

void CurlHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    std::erase_if(transfers, [](const std::future<void>& transfer) {
        return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });

    auto transfer = [request = std::move(request), done = std::move(done), stop = stopping.get_token(),
                     dispatcher = engine::dispatcher(), underWay = engine::dispatcher().beginWork()]() mutable {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        dispatcher.post([done = std::move(done), response = Transfer(request).perform(stop)] { done(response); });
        underWay.reset();
    };
    transfers.push_back(std::async(std::launch::async, std::move(transfer)));
}

} // namespace platform::desktop
