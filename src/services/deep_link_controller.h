#pragma once

#include "engine/base/record.h"
#include "engine/base/run_local.h"
#include "engine/scene/singleton.h"
#include "services/deep_link_reasons.h"

namespace haulton {

struct DeepLinkProfile {
    static constexpr auto File = "codes.json";

    // Tried in order; what follows the prefix is the code.
    std::vector<std::string> acceptDeepLinkPrefixes;
    // Stands in for the pending link, once, in the development environment.
    std::string debugDeepLink;
    int deepLinkResolveTimeout = 60; // seconds
    ENGINE_FIELDS(acceptDeepLinkPrefixes, debugDeepLink, deepLinkResolveTimeout)
};

// The claim that is being resolved.
struct ResolveDeepLinkData {
    std::string linkContent;
    engine::DateTime timeoutTime;
};

// Turns a link into a vehicle code for the hub to claim, and remembers the codes that are used up.
class DeepLinkController : public engine::Singleton<DeepLinkController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated DeepLinkController"};

    // The pending link, or the empty text. It may be set before this controller exists.
    static inline engine::RunLocal<std::string> DeepLink;
    // A link from outside: it replaces the pending one, which waits for the game's start or for the
    // tutorial's save point.
    static void receiveLink(const std::string& link);

    void init(std::function<bool()> canResolve, std::function<void(const std::string& code)> resolveContent);
    // Hands the pending link's code over, or says why not.
    bool resolveDeepLink(DeepLinkInvalidReason& reason);

    // The prefix that matched.
    std::optional<std::string> isDeepLinkValid(const std::string& fullLink, DeepLinkInvalidReason& reason) const;
    static std::string getLinkContent(const std::string& fullLink, const std::string& prefix);

    // The claim, of this code if one is given, has time left.
    bool isDeepLinkResolveStillValid(const std::optional<std::string>& linkContent = std::nullopt) const;

    void saveDeepLink(const std::string& code);
    bool isDeepLinkPresent(const std::string& code) const;

private:
    void onCreate() override;
    void applyDebugLink();

    std::string debugDeepLink;
    std::function<bool()> canResolveDeepLink;
    std::function<void(const std::string&)> resolveDeepLinkContent;
    ResolveDeepLinkData resolveDeepLinkData;
};

} // namespace haulton
