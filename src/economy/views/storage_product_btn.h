#pragma once

#include "economy/product_profile.h"
#include "engine/widgets/builder.h"

namespace haulton {

// The tile of one good on the storage page.
class StorageProductBtn : public engine::Component {
public:
    // Goods were thrown away.
    static inline engine::Event<> OnProductBtnUpdate;

    void build(ui::Builder& b);
    void updateBtn(const ProductProfile& product);

private:
    void ui_clicked();
    void deleteOneProduct() { discard(1); }
    void deleteTenProduct() { discard(10); }
    void discard(int amount);

    const ProductProfile* profile = nullptr;
    ui::Image *img_icon = nullptr, *img_goodsType = nullptr;
    ui::Text *tmp_title = nullptr, *tmp_amount = nullptr;
};

} // namespace haulton
