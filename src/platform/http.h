#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    // With one the request is a POST, and is never redirected.
    std::optional<std::string> jsonBody;
    int timeoutSeconds = 60;
    int maxRedirects = 5;
    std::size_t maxBodyBytes = 256 * 1024;
};

struct HttpResponse {
    // Empty when a server answered, whatever its status. It never quotes the address.
    std::string error;
    int status = 0;
    std::string finalURL;
    std::string body;

    bool isOK() const { return error.empty() && status / 100 == 2; }
};

// Speaks http and https and nothing else, off the main thread; `done` runs on the main thread.
class Http {
public:
    virtual ~Http() = default;

    virtual void send(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
};

} // namespace platform
