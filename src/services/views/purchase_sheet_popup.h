#pragma once

#include "engine/widgets/builder.h"
#include "platform/presenter.h"

namespace haulton {

// The sandbox store's question before a purchase. It stands above the connecting popup.
class PurchaseSheetPopup : public engine::Component {
public:
    static constexpr auto Name = "uiPopup_purchaseSheet";

    static void present(platform::PurchaseSheet sheet);

    void build(ui::Builder& b);

private:
    void answer(bool buy);

    platform::PurchaseSheet sheet;
    bool confirmed = false;
    ui::Text* tmp_price = nullptr;
};

} // namespace haulton
