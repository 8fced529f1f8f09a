/*
 * Runs a page that scans codes with the camera and passes on the links that DeepLinkController
 * accepts. startReader only starts the preview; the page itself opens in onStartedWork, and
 * stopReader shuts down decoder, camera and popup together. The claim events of GameController
 * arrive separately and show progress, show a failure or close the page.
 */
#include "services/views/qr_reader.h"

#include "core/game_controller.h"
#include "engine/scene/tween.h"
#include "platform/untrusted_text.h"
#include "services/code_scanner.h"
#include "services/deep_link_controller.h"
#include "services/views/preview_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/views/dialog.h"

namespace haulton {
namespace {

constexpr float ViewfinderSize = 380, SweepSeconds = 2;

// The line that sweeps up and down the viewfinder.
class QRCodeBoundingAnimation : public engine::Component {
    void onCreate() override {
        // Measured from the centre: 380 / 2 = 190, less a gap that keeps the line off the border.
        // As t goes from 0 to 1, the line moves from Reach to -Reach.
        constexpr float Reach = ViewfinderSize / 2 - theme::GapLarge;
        tween(SweepSeconds, [this](float t) { node().position.y = glm::mix(Reach, -Reach, t); })
            .ease(engine::Ease::Linear)
            .loops(engine::Tween::Forever);
    }
};

void viewfinder(ui::Builder& b) {
    b.box().size(ViewfinderSize, ViewfinderSize).skin(ui::Skin{.radius = 28}.bordered(theme::Gold, 8)).with([&] {
        b.box("scanLine")
            .size(ViewfinderSize - theme::IconSmall, theme::GapSmall)
            .skin({theme::Green, theme::Round})
            .at(ui::anchor::Center)
            ->node()
            .add<QRCodeBoundingAnimation>();
    });
}

} // namespace

void QRReader::buildPopup(ui::Builder& b, ui::Popup& popup) {
    b.frame({.title = "qr_title", .onClose = [] { Instance->ui_clickedBack(); }}, [&] {
        auto container = b.well(theme::Night).height(PreviewController::sizeDeltaY).padding(0).stack([&] {
            // onStartedWork takes the first entry as the target for the camera's picture.
            popup.images = {b.image("img_camera").at(ui::anchor::Center)};
            viewfinder(b);
        });
        // The picture can be wider than the well: on a landscape screen, 1280 x 720 is laid out
        // about 476 * 16 / 9 = 846 wide.
        container->clipsChildren = true;
        dialog::message(b, "qr_hint");
    });
}

void QRReader::onCreate() {
    reader = &node().add<CodeScanner>();
    preview = &node().add<PreviewController>();
    reader->OnDecoded.subscribe(this, &QRReader::getDataFromReader);
    preview->onStartedWork.subscribe(this, &QRReader::onStartedWork);
    preview->onNoCamera.subscribe(
        this, [] { PopupUIController::Instance->showPopupNotice("qr_noCamera", "qr_noCameraMessage"); });
}

void QRReader::onEnable() {
    listen(GameController::OnDeepLinkClaimStarted, &QRReader::onClaimStarted);
    listen(GameController::OnDeepLinkClaimFailed, &QRReader::onClaimFailed);
    listen(GameController::OnDeepLinkClaimed, [this] {
        isClaiming = false;
        if (isPreviewOn) stopReader();
    });
}

void QRReader::startReader() {
    if (!isPreviewOn) preview->StartWork();
}

void QRReader::onStartedWork() {
    engine::log::info("Show QR Reader");
    isPreviewOn = true;
    isClaiming = false;
    popup = ui::PopupDatabase::Instance->get(PopupName);
    // However the page goes, the camera must not stay on.
    popup->OnHideStarted.subscribe(this, [this] {
        if (isPreviewOn) stopReader();
    });
    // The preview skips its pictures while this handle is empty, so nothing is drawn until it is
    // set.
    preview->rawimg = popup->images.front();
    PopupUIController::Instance->uiOpen(popup.get(), true);
    popup->show();
    reader->start();
}

void QRReader::stopReader() {
    engine::log::info("Hide QR reader");
    // Cleared before the popup is hidden, because hiding raises OnHideStarted, whose handler would
    // otherwise call this method again.
    isPreviewOn = false;
    reader->stop();
    preview->StopWork();
    if (popup) popup->hide();
}

void QRReader::ui_clickedBack() {
    // A running claim holds the page open; its success or failure clears the flag.
    if (!isClaiming) stopReader();
}

void QRReader::getDataFromReader(const std::string& text) {
    auto reason = DeepLinkInvalidReason::None;
    const auto prefix = DeepLinkController::Instance->isDeepLinkValid(text, reason);
    // Returns without stopping the reader, so the player can go on to another code.
    if (!prefix) return engine::log::info("Not A Valid Car Code");
    engine::log::info("QR data string: {0}", platform::maskLink(text));
    OnCodeDetected(text, *prefix);
    stopReader();
}

// The hub hides the connecting popup, however the claim ends.
void QRReader::onClaimStarted() {
    isClaiming = true;
    PopupUIController::Instance->showConnecting();
}

void QRReader::onClaimFailed(DeepLinkFailReason reason) {
    isClaiming = false;
    // The text key ends in the enumerator's name, so renaming an enumerator also changes the key
    // that is looked up.
    PopupUIController::Instance->showPopupNotice("claim_failed", "claim_" + engine::enumName(reason));
}

} // namespace haulton
