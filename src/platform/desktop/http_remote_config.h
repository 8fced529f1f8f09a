#pragma once

#include "platform/remote_config.h"

namespace platform {
struct HttpResponse;
}

namespace platform::desktop {

// One JSON object from an address, the same for every player. The last good one is kept in a file.
// Without an address there are no values, and the file is not read either.
class HttpRemoteConfig : public RemoteConfig {
public:
    HttpRemoteConfig(std::string address, std::string cacheFile)
        : url(std::move(address)), file(std::move(cacheFile)) {}

    void setCustomUserID(const std::string&) override {}
    void fetch() override;
    const PlainMap& values() const override;

private:
    void onResponse(const HttpResponse& response);

    std::string url, file;
    mutable std::optional<PlainMap> known;
};

} // namespace platform::desktop
