#pragma once

#include "engine/scene/singleton.h"

namespace ui {
class Builder;
class Popup;
} // namespace ui

namespace haulton {

class CodeScanner;
class PreviewController;
enum class DeepLinkFailReason : int;

// The scanner page. It also shows the progress and the failure of every claim, scanned or not.
class QRReader : public engine::Singleton<QRReader> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated QRReader."};
    static constexpr auto PopupName = "uiPopup_qrReader";

    // The decoded text, and the accepted prefix that it begins with.
    static inline engine::Event<const std::string&, const std::string&> OnCodeDetected;

    // Its one image is for the camera's picture.
    static void buildPopup(ui::Builder& b, ui::Popup& popup);

    void startReader();
    void stopReader();
    void ui_clickedBack();

private:
    void onCreate() override;
    void onEnable() override;

    void onStartedWork();
    void getDataFromReader(const std::string& text);
    void onClaimStarted();
    void onClaimFailed(DeepLinkFailReason reason);

    CodeScanner* reader = nullptr;
    PreviewController* preview = nullptr;
    engine::Handle<ui::Popup> popup;
    bool isPreviewOn = false, isClaiming = false;
};

} // namespace haulton
