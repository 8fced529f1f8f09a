#pragma once

#include "economy/views/storage_product_btn.h"
#include "engine/scene/singleton.h"

namespace haulton {

// The storage page: how full the warehouse is, and a tile for each good that the player's level brings.
class StorageUIController : public engine::Singleton<StorageUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated Storage UI Controller");

    void updateStorage();
    void closeStorage();

    // Opens the good's popup, unless one is open already.
    void clickedProduct(const ProductProfile& profile, engine::Action deleteOneProduct, engine::Action deleteTenProduct,
                        engine::Action redirect);
    void popupClosed() { canClick = true; }
    void ui_clicked_upgrade();

    void build(ui::Builder& b);

private:
    void onCreate() override;
    void takeEvent_updateStorageInfo();
    void updateStorageInfo();
    void upgradeStorage();
    void redirectToShop();

    ui::View* view = nullptr;
    ui::ScrollView* tileList = nullptr;
    ui::List<StorageProductBtn> tiles;
    ui::ProgressBar* fill = nullptr;
    ui::Text* tmp_level = nullptr;
    ui::Button* btn_upgrade = nullptr;
    engine::Node* go_upgradeEffect = nullptr;
    int shownCapacity = 0;
    bool updatedLimit = false, canClick = true;
};

} // namespace haulton
