#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

// What the two overviews and the train station share: one popup, made when it is first opened and filled anew each
// time.
class ListingPopup : public engine::Component {
public:
    ListingPopup(const char* popupName, const char* titleKey, ui::FrameSize frameSize = ui::FrameSize::WideDialog)
        : name(popupName), title(titleKey), size(frameSize) {}

    // Enables the close button again.
    void openPopup();
    void closePopup();
    // While the close button is off, neither it nor the backdrop closes the popup.
    void enableCloseBtn(bool on);

private:
    void onCreate() override;
    virtual void buildList(ui::Builder& b) = 0;
    virtual void updateInfo() = 0;

    const char *name, *title;
    ui::FrameSize size;
    ui::Popup* popup = nullptr;
    ui::Button* uiBtn_close = nullptr;
};

} // namespace haulton
