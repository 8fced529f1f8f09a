/*
 * Turns a back-end call into an HTTP request and the response into a reply. call() builds the
 * address and the JSON body, and replyOf() sorts the outcome into data or a single error, so a
 * caller can tell silence, refusal and an unreadable answer apart.
 */
#include "platform/desktop/http_cloud.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/http.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

// Longer than a claim waits, so that silence reaches the player as the claim's own time-out.
constexpr int TimeoutSeconds = 70;

CloudReply replyOf(const HttpResponse& response) {
    // Checked before the status, which means nothing when no response came.
    if (!response.error.empty()) {
        engine::log::warning("The back-end gave no answer: {0}", response.error);
        return {.errors = {CloudError::Unreachable}};
    }
    if (!response.isOK()) return {.errors = {CloudError::Refused}};
    if (auto data = parsePlainMap(response.body)) return {.data = std::move(data)};
    return {.errors = {CloudError::BadReply}};
}

} // namespace

void HttpCloud::call(const std::string& function, const PlainMap& parameters,
                     std::function<void(const CloudReply&)> done) {
    // Posted rather than called, so that done does not run before call() has returned.
    if (base.empty()) return engine::dispatcher().post([done] { done({.errors = {CloudError::NotConfigured}}); });
    // The slash is added only if it is missing: "api" and "api/" with the function "claim" both
    // give "api/claim".
    services().http->send({.url = base + (base.ends_with('/') ? "" : "/") + function,
                           .jsonBody = toJson(parameters),
                           .timeoutSeconds = TimeoutSeconds},
                          [done](const HttpResponse& response) { done(replyOf(response)); });
}

} // namespace platform::desktop
