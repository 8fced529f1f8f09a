/*
 * Fetches a map of values over HTTP and falls back on the copy in a file. values() reads that copy
 * when first asked, and a good response replaces both the map and the file. However a fetch ends,
 * OnFetchCompleted says where the present values come from.
 */
#include "platform/desktop/http_remote_config.h"

#include "engine/base/text.h"
#include "platform/desktop/files.h"
#include "platform/http.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

constexpr int TimeoutSeconds = 15;

} // namespace

const PlainMap& HttpRemoteConfig::values() const {
    if (!known && !url.empty()) known = parsePlainMap(engine::readFile(file).value_or(""));
    // If nothing usable was read, an empty map is kept, so the file is not tried again.
    if (!known) known.emplace();
    return *known;
}

void HttpRemoteConfig::fetch() {
    if (url.empty()) return OnFetchCompleted(ConfigOrigin::Default);
    services().http->send({.url = url, .timeoutSeconds = TimeoutSeconds},
                          [this](const HttpResponse& response) { onResponse(response); });
}

void HttpRemoteConfig::onResponse(const HttpResponse& response) {
    auto fetched = response.isOK() ? parsePlainMap(response.body) : std::nullopt;
    if (!fetched) return OnFetchCompleted(values().empty() ? ConfigOrigin::Default : ConfigOrigin::Cached);
    // Compared while known still holds the old values, so an unchanged answer costs no write. The
    // new ones are in place before the event, for handlers that read values().
    if (*fetched != values()) replaceFile(file, toJson(*fetched));
    known = std::move(fetched);
    OnFetchCompleted(ConfigOrigin::Remote);
}

} // namespace platform::desktop
