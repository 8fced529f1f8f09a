/*
 * Takes a code from a deep link or a QR scan to a truck in the player's save. Either way the text
 * lands in DeepLinkController::DeepLink, and the controller hands the extracted code to
 * resolveLinkContent, which claims it from the back-end. A good reply grants the vehicle and, once
 * the save is committed, confirms the claim. claimInFlight holds the number of the claim being
 * awaited, so late replies can be told apart. No code is resolved before the tutorial's save
 * point, and failures on the way end in failClaim.
 */
#include "core/game_controller.h"

#include "core/game_save.h"
#include "core/initialization_controller.h"
#include "core/utils.h"
#include "engine/assets/data_folder.h"
#include "engine/save/save_file.h"
#include "engine/scene/engine.h"
#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "platform/untrusted_text.h"
#include "services/analytics_controller.h"
#include "services/cloud_functions_controller.h"
#include "services/deep_link_controller.h"
#include "services/views/qr_reader.h"
#include "tutorial/tutorial_controller.h"
#include "ui/popup_ui_controller.h"
#include "vehicles/vehicle_draw_controller.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

using platform::maskCode;

// The back-end's ways of saying that a code will never give this player a truck.
constexpr std::array<std::string_view, 4> FinalRefusals{"RedeemedByOthers", "RedeemConfirmed", "MaxRedeemRetry",
                                                        "NotFound"};

platform::PlainMap claimParameters(const std::string& code) {
    return {{"code", code}, {"uID", GameSave::CurrentGameData->ID}};
}

// A missing key or a value of another type reads as empty text, so a malformed reply is left to
// the caller's own checks.
std::string textAt(const platform::PlainMap& reply, std::string_view key) {
    const auto* text = platform::valueAt<std::string>(reply, key);
    return text ? *text : "";
}

} // namespace

void GameController::initCodes() {
    // The second callback is the way back from resolveDeepLink: the controller calls it with the
    // code it found in the link.
    DeepLinkController::Instance->init([this] { return !isResolvingDeepLink(); },
                                       [this](const std::string& code) { resolveLinkContent(code); });
}

void GameController::listenToCodes() {
    listen(QRReader::OnCodeDetected, &GameController::OnCodeDetected);
}

void GameController::openResolveDeepLink() {
    // Only an event is logged here; the link is still taken up below.
    if (InitializationController::Instance && !InitializationController::Instance->cloudReady())
        AnalyticsController::Instance->logEvent("warning_cloud_not_ready");
    // The hub is created before the screens that show a claim.
    engine::dispatcher().post([hub = engine::Handle(this)] {
        if (hub) hub->resolveWaitingCodes();
    });
}

// Before the tutorial's save point the save is deleted at the next start, and the truck with it.
void GameController::resolveWaitingCodes() {
    if (!TutorialController::Instance->canStartSave()) return;
    // The link goes before the scan, because running the waiting scan can overwrite DeepLink with
    // its own code.
    if (!DeepLinkController::DeepLink->empty()) resolveDeepLink();
    engine::runOnce(waitingScan);
}

void GameController::OnCodeDetected(const std::string& code, const std::string& prefix) {
    if (!TutorialController::Instance->canStartSave()) {
        // Only the latest early scan is kept. The strings are captured by value because the
        // references do not outlast this call.
        waitingScan = [this, code, prefix] { OnCodeDetected(code, prefix); };
        return;
    }
    // Raised before the checks, so a scan refused below is still reported as started and then
    // failed.
    OnDeepLinkClaimStarted();
    // A link of the game's own scheme has nowhere to lead: it is the code itself.
    if (!platform::isWebLink(prefix)) {
        *DeepLinkController::DeepLink = code;
        return resolveDeepLink();
    }
    // The scanned text must be a web link of the same origin as the prefix; otherwise no request
    // is sent.
    if (!platform::isWebLink(code) || platform::originOf(code) != platform::originOf(prefix))
        return failClaim(DeepLinkFailReason::Invalid);
    startRoutine(getDeepLinkFromScannedData(code));
}

// A printed link may redirect to the one that carries the code.
engine::Routine GameController::getDeepLinkFromScannedData(std::string uri) {
    const int timeout = engine::document<DeepLinkProfile>().deepLinkResolveTimeout;
    const engine::DateTime deadline = Tembro::Utils::GetLocalDateTime().addSeconds(timeout);
    // Shared with the response callback, so an answer that comes after the routine has given up
    // still has somewhere to be written.
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::services().http->send({.url = uri, .timeoutSeconds = timeout},
                                    [answer](const platform::HttpResponse& response) { *answer = response; });
    while (!*answer && Tembro::Utils::GetLocalDateTime() <= deadline) co_await engine::nextFrame();

    const auto response = answer->value_or(platform::HttpResponse{.error = "No answer"});
    if (!response.error.empty()) {
        engine::log::info("Error: {0}", response.error);
        failClaim(DeepLinkFailReason::ServerError);
        co_return;
    }
    engine::log::info("Deep link obtained: {0}", platform::maskLink(response.finalURL));
    *DeepLinkController::DeepLink = response.finalURL;
    resolveDeepLink();
}

void GameController::resolveDeepLink() {
    // Copied first, so the event below names the link that was tried, whatever the call does to
    // DeepLink.
    const std::string link = *DeepLinkController::DeepLink;
    auto reason = DeepLinkInvalidReason::None;
    if (DeepLinkController::Instance->resolveDeepLink(reason)) return;
    failClaim(reason == DeepLinkInvalidReason::AlreadyUsed ? DeepLinkFailReason::Used : DeepLinkFailReason::Invalid);
    // Events are kept like the log, and a code that failed may still be worth a truck.
    AnalyticsController::Instance->logEvent("error_deeplink_link", {{"link", platform::maskLink(link)}});
    AnalyticsController::Instance->logEvent("error_deeplink_link", {{"reason", reason}});
}

void GameController::resolveLinkContent(const std::string& linkContent) {
    engine::log::info("Deep Link Content: {0}", maskCode(linkContent));
    // Checked before a claim number is taken and the popup is shown, so there is nothing to undo
    // on this path.
    if (!platform::services().reachability->isNetworkReachable()) {
        engine::log::info("Internet connection is absent, abort resolution");
        return failClaim(DeepLinkFailReason::NoInternetConnection);
    }

    // Each claim gets its own number. If claim 1 times out and the player tries again,
    // claimInFlight is 2, and a late reply to claim 1 finds that 2 is not 1 and is ignored. The
    // controller must also still be waiting for this same code.
    const int claim = claimInFlight = ++claimsMade;
    PopupUIController::Instance->showConnecting();
    const auto isAwaited = [this, claim, linkContent] {
        return claimInFlight == claim && DeepLinkController::Instance->isDeepLinkResolveStillValid(linkContent);
    };
    CloudFunctionsController::Instance->call(
        "claim", claimParameters(linkContent),
        [this, isAwaited, linkContent](const platform::PlainMap& reply) {
            if (!isAwaited()) return engine::log::info("Time out claiming code, ignore onQRCodeClaimed");
            onQRCodeClaimReplied(linkContent, reply);
        },
        [this, isAwaited, linkContent](const auto& /*errors*/) {
            engine::log::info("Failed to claim code: {0}", maskCode(linkContent));
            if (!isAwaited()) return engine::log::info("Time out claiming code, ignore onQRCodeClaimFailed");
            onQRCodeClaimFailed();
        });
}

void GameController::onQRCodeClaimReplied(const std::string& linkContent, const platform::PlainMap& reply) {
    // Cleared before the reply is handled, because failClaim leaves the connecting popup up while
    // a claim is being resolved.
    claimInFlight = 0;
    if (reply.contains("error")) {
        const std::string error = textAt(reply, "error");
        const bool usedUp = engine::contains(FinalRefusals, error);
        // Any other text is the server's own, and may quote the code.
        const bool quotesCode = !usedUp && error.find(linkContent) != std::string::npos;
        engine::log::info("Error claiming code: {0}", quotesCode ? maskCode(error) : platform::printable(error));
        // A code refused for good is saved just as a claimed one is. "NotFound" is therefore saved
        // and reported as Unavailable, while an unlisted error is not saved and is reported as
        // ServerError.
        if (usedUp) DeepLinkController::Instance->saveDeepLink(linkContent);
        return handleFailedQRContent(linkContent,
                                     usedUp ? DeepLinkFailReason::Unavailable : DeepLinkFailReason::ServerError);
    }

    const std::string vID = textAt(reply, "v");
    // A reply without a known vehicle grants nothing, and the code is neither saved nor confirmed.
    if (!VehiclesController::Instance->hasVehicleProfile(vID)) {
        engine::log::warning("The claim's reply names no truck: \"{0}\"", platform::printable(vID));
        return handleFailedQRContent(linkContent, DeepLinkFailReason::ServerError);
    }
    engine::log::info("Code claim OK");
    claimCodeContent(linkContent, vID);
}

void GameController::onQRCodeClaimFailed() {
    claimInFlight = 0;
    failClaim(DeepLinkFailReason::ServerError);
}

void GameController::handleFailedQRContent(const std::string& linkContent, DeepLinkFailReason reason) {
    AnalyticsController::Instance->logEvent("error_deeplink_content", {{"code", maskCode(linkContent)}});
    AnalyticsController::Instance->logEvent("error_deeplink_content", {{"reason", reason}});
    failClaim(reason);
}

// A link that is refused because another claim is in flight leaves that claim its popup.
void GameController::failClaim(DeepLinkFailReason reason) {
    if (!isResolvingDeepLink()) PopupUIController::Instance->hideConnecting();
    OnDeepLinkClaimFailed(reason);
}

void GameController::claimCodeContent(const std::string& linkContent, const std::string& vID) {
    PopupUIController::Instance->hideConnecting();
    DeepLinkController::Instance->saveDeepLink(linkContent);
    VehicleDrawController::Instance->gainVehicle(vID, VehicleDrawSource::Code);
    // A confirmed code is gone for good, so the truck must be on the disk first.
    engine::save().afterCommit(this, [linkContent] {
        CloudFunctionsController::Instance->call("confirmClaim", claimParameters(linkContent));
    });
    OnDeepLinkClaimed();
    engine::log::info("Claimed {0} from QR code", vID);
}

// Sets no timer of its own, so it must be called repeatedly while a claim is open. Clearing
// claimInFlight also makes a reply that still arrives count as late.
void GameController::checkDeepLinkResolveTimeout() {
    if (!isResolvingDeepLink() || DeepLinkController::Instance->isDeepLinkResolveStillValid()) return;
    engine::log::error("Time out claiming code, try again");
    claimInFlight = 0;
    failClaim(DeepLinkFailReason::TimeOut);
}

} // namespace haulton
