#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

// What the two overviews share: one popup, made when it is first opened and filled anew each time.
class ListingPopup : public engine::Component {
public:
    ListingPopup(const char* popupName, const char* titleKey) : name(popupName), title(titleKey) {}

    void openPopup();
    void closePopup();

private:
    virtual void buildList(ui::Builder& b) = 0;
    virtual void updateInfo() = 0;

    const char *name, *title;
    ui::Popup* popup = nullptr;
};

} // namespace haulton
