#pragma once

#include "platform/http.h"

#include <future>
#include <stop_token>
#include <vector>

namespace platform::desktop {

// Each request has a thread of its own, so a silent server holds up no other. Those still under way
// when this ends are abandoned.
class CurlHttp : public Http {
public:
    ~CurlHttp() override { stopping.request_stop(); }

    void send(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

private:
    std::stop_source stopping;
    std::vector<std::future<void>> transfers;
};

} // namespace platform::desktop
