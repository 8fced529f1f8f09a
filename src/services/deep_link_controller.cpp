/*
 * Keeps one pending link until the game can act on it, then checks its prefix, cuts out the code
 * and hands that to the callback given to init. The link is used up by that attempt, whether it is
 * accepted or not. Codes passed to saveDeepLink are refused from then on, because isDeepLinkValid
 * looks them up in the same store. init must run before a pending link is resolved: calling an
 * empty std::function throws.
 */
#include "services/deep_link_controller.h"

#include "core/feature_stores.h"
#include "core/utils.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/engine.h"
#include "platform/untrusted_text.h"

namespace haulton {

void DeepLinkController::receiveLink(const std::string& link) {
    *DeepLink = link;
}

void DeepLinkController::onCreate() {
    debugDeepLink = engine::document<DeepLinkProfile>().debugDeepLink;
    applyDebugLink();
}

void DeepLinkController::applyDebugLink() {
    if (engine::isDevelopment() && !debugDeepLink.empty()) *DeepLink = debugDeepLink;
}

void DeepLinkController::init(std::function<bool()> canResolve,
                              std::function<void(const std::string& code)> resolveContent) {
    canResolveDeepLink = std::move(canResolve);
    resolveDeepLinkContent = std::move(resolveContent);
    resolveDeepLinkData = {};
}

bool DeepLinkController::resolveDeepLink(DeepLinkInvalidReason& reason) {
    applyDebugLink();
    if (DeepLink->empty()) {
        engine::log::info("Deep link empty, skip resolution");
        reason = DeepLinkInvalidReason::NoLink;
        return false;
    }
    if (!canResolveDeepLink()) {
        engine::log::info("Cannot resolve deep link at this moment");
        reason = DeepLinkInvalidReason::None;
        return false;
    }

    // Taken before the checks, so a link that is refused is not tried again, while one held back
    // by canResolveDeepLink above stays pending. The debug link goes too, or applyDebugLink would
    // bring it back at the next call.
    const std::string link = std::exchange(*DeepLink, {});
    debugDeepLink.clear();
    engine::log::info("Resolve Deep Link - {0}", platform::maskLink(link));
    const auto prefix = isDeepLinkValid(link, reason);
    if (!prefix) {
        engine::log::info("Cannot resolve deep link: {0}", reason);
        return false;
    }

    const std::string code = getLinkContent(link, *prefix);
    const int timeout = engine::document<DeepLinkProfile>().deepLinkResolveTimeout;
    // The deadline is stored before the callback runs, so a claim answered inside it is already
    // measured against this code and time.
    resolveDeepLinkData = {code, Tembro::Utils::GetLocalDateTime().addSeconds(timeout)};
    resolveDeepLinkContent(code);
    return true;
}

std::optional<std::string> DeepLinkController::isDeepLinkValid(const std::string& fullLink,
                                                               DeepLinkInvalidReason& reason) const {
    const auto& prefixes = engine::document<DeepLinkProfile>().acceptDeepLinkPrefixes;
    const auto prefix = std::ranges::find_if(prefixes, [&](const std::string& candidate) {
        return candidate.size() < fullLink.size() && fullLink.starts_with(candidate);
    });

    if (fullLink.empty())
        reason = DeepLinkInvalidReason::NoLink;
    else if (prefix == prefixes.end() || prefix->empty())
        reason = DeepLinkInvalidReason::InvalidPrefix;
    else if (isDeepLinkPresent(getLinkContent(fullLink, *prefix)))
        reason = DeepLinkInvalidReason::AlreadyUsed;
    else
        return *prefix;
    return std::nullopt;
}

std::string DeepLinkController::getLinkContent(const std::string& fullLink, const std::string& prefix) {
    return fullLink.substr(prefix.size());
}

bool DeepLinkController::isDeepLinkResolveStillValid(const std::optional<std::string>& linkContent) const {
    if (linkContent && *linkContent != resolveDeepLinkData.linkContent) return false;
    return Tembro::Utils::GetLocalDateTime() <= resolveDeepLinkData.timeoutTime;
}

bool DeepLinkController::isDeepLinkPresent(const std::string& code) const {
    return DeepLinkSave::Instance->hasCustomData(code);
}

void DeepLinkController::saveDeepLink(const std::string& code) {
    // A code saved twice keeps its first date and is not written again.
    if (isDeepLinkPresent(code)) return engine::log::info("Already had {0}", platform::maskCode(code));
    DeepLinkSave::Instance->addCustomSaveData({.ID = code, .value_date = Tembro::Utils::GetLocalDateTime()});
    DeepLinkSave::Instance->save();
    engine::log::info("Link {0} saved", platform::maskCode(code));
}

} // namespace haulton
