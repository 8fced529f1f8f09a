/*
 * Performs HTTP requests through a libcurl that is loaded at run time. send() starts a thread that
 * owns its request; there a Transfer sets up the handles, drives them to the end and returns a
 * response, which is posted to the dispatcher so that the callback runs from there. The threads
 * share the table of loaded functions, which does not change once built, and a stop token that
 * ends their transfers early.
 */
#include "platform/desktop/curl_http.h"

#include "engine/scene/engine.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace platform::desktop {
namespace {

constexpr auto Protocols = "http,https";
constexpr int PollMilliseconds = 50;

// The library is loaded by the first request. It brings thirty others along, which would cost every
// start time and memory, and most runs make no request.
struct Curl {
    // Members are initialized in the order they are declared: the library has to precede the
    // functions looked up in it, and isReady comes last because it calls one of them. The handle
    // is not closed, so the pointers stay valid.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);

// CURL_FUNCTION(easy_init) makes a member easy_init with the type of curl_easy_init and looks up
// that symbol. The type comes from the header alone, so the program need not be linked with the
// library.
#define CURL_FUNCTION(name) \
    decltype(&curl_##name) name = library ? reinterpret_cast<decltype(name)>(dlsym(library, "curl_" #name)) : nullptr
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION

    bool isReady = library && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
};

const Curl& curl() {
    // Initialization of a local static happens once even if two first requests race; the second
    // thread waits for it. So global_init, too, runs once.
    static const Curl loaded;
    return loaded;
}

// Makes a unique_ptr deleter from a member of the table, since the functions' addresses are known
// only at run time.
template <auto Free> struct Freer {
    void operator()(auto* object) const { (curl().*Free)(object); }
};

class Transfer {
public:
    // Keeps a reference, so the request must outlive the transfer.
    explicit Transfer(const HttpRequest& wanted) : request(wanted) {}

    HttpResponse perform(const std::stop_token& stop) {
        if (!easy || !multi) return {.error = curl().easy_strerror(CURLE_FAILED_INIT)};
        // Whichever option is refused, the outcome is this one error and nothing is sent.
        const CURLcode result = configure() ? run(stop) : CURLE_BAD_FUNCTION_ARGUMENT;
        if (result != CURLE_OK) return {.error = curl().easy_strerror(result)};

        long status = 0;
        const char* finalURL = nullptr;
        curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl().easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &finalURL);
        return {.status = static_cast<int>(status), .finalURL = finalURL ? finalURL : "", .body = std::move(body)};
    }

private:
    // easy_setopt is variadic and converts nothing, so a number must already be a long: hence 1L
    // and long{...} below.
    bool set(CURLoption option, auto value) { return curl().easy_setopt(easy.get(), option, value) == CURLE_OK; }

    // Certificates and host names are checked unless that is switched off, and it is not.
    bool configure() {
        // A time-out of 0 would mean no limit to libcurl, so 0 becomes 1 second. NOSIGNAL keeps
        // libcurl from using signals for time-outs, which does not go with several threads.
        const bool common = set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, Protocols) &&
                            set(CURLOPT_TIMEOUT, long{std::max(1, request.timeoutSeconds)}) &&
                            set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_WRITEFUNCTION, &Transfer::receive) &&
                            set(CURLOPT_WRITEDATA, this);
        // Only a request without a JSON body follows redirects; for a POST, maxRedirects is not
        // looked at and the redirect itself is the response.
        if (!request.jsonBody)
            return common && set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols) &&
                   set(CURLOPT_MAXREDIRS, long{request.maxRedirects});
        // libcurl copies neither the header list nor the posted text. Both must last until the
        // transfer is over, which is why the list is a member and the text stays in the request.
        headers.reset(curl().slist_append(nullptr, "Content-Type: application/json"));
        return common && set(CURLOPT_HTTPHEADER, headers.get()) && set(CURLOPT_POSTFIELDS, request.jsonBody->c_str());
    }

    // In short steps, so that quitting never waits for a server.
    CURLcode run(const std::stop_token& stop) {
        curl().multi_add_handle(multi.get(), easy.get());
        int running = 1;
        // The poll returns on network activity or after 50 ms, so a request to stop is noticed
        // within about that time.
        while (!stop.stop_requested() && curl().multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl().multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

        int queued = 0;
        const CURLMsg* done = curl().multi_info_read(multi.get(), &queued);
        // A transfer that was stopped has left no message and counts as aborted. The result is
        // copied here because the message does not survive the removal of the handle.
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl().multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl fail the transfer, so a body over the
        // limit ends as an error and is never passed on cut short. The second parameter is always
        // 1, which makes count the number of bytes.
        if (transfer.body.size() + count > transfer.request.maxBodyBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    const HttpRequest& request;
    std::string body;
    // Destruction runs from the last member to the first: the easy handle goes before the header
    // list it points to.
    std::unique_ptr<curl_slist, Freer<&Curl::slist_free_all>> headers;
    std::unique_ptr<CURLM, Freer<&Curl::multi_cleanup>> multi{curl().multi_init()};
    std::unique_ptr<CURL, Freer<&Curl::easy_cleanup>> easy{curl().easy_init()};
};

} // namespace

void CurlHttp::send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    // Drops the futures of finished threads, so the list does not grow with the number of
    // requests. A wait of 0 seconds only asks. Destroying an unfinished one would block until its
    // thread ends, as happens when the whole object is destroyed after the stop request.
    std::erase_if(transfers, [](const std::future<void>& transfer) {
        return transfer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });

    // The dispatcher and the token of work are fetched here, on the caller's thread. The token is
    // given up only after the response has been posted, so the work counts as under way until
    // then.
    auto transfer = [request = std::move(request), done = std::move(done), stop = stopping.get_token(),
                     dispatcher = engine::dispatcher(), underWay = engine::dispatcher().beginWork()]() mutable {
        HttpResponse response =
            curl().isReady ? Transfer(request).perform(stop) : HttpResponse{.error = "libcurl cannot be loaded"};
        dispatcher.post([done = std::move(done), response = std::move(response)] { done(response); });
        underWay.reset();
    };
    transfers.push_back(std::async(std::launch::async, std::move(transfer)));
}

} // namespace platform::desktop
