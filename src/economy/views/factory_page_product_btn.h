#pragma once

#include "economy/manufacture_profile.h"
#include "engine/widgets/builder.h"

namespace haulton {

// One input of a recipe: how many are in stock, of how many it takes.
class FactoryPageNeedProduct : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateInfo(const ProductAmount& input);

private:
    ui::Amount* amount = nullptr;
};

// The card of one recipe. The first tap turns it over to its inputs; the second makes it.
class FactoryPageProductBtn : public engine::Component {
public:
    static inline engine::Event<const FactoryPageProductBtn&> OnClickedOpenInfo;

    void build(ui::Builder& b);
    void updateBtn(const ManufactureProfile& profile);

private:
    void onCreate() override;
    void ui_clicked();
    void ui_clickedConfirm();
    void showInfo(bool open);

    const ManufactureProfile* recipe = nullptr;
    bool isOnInfo = false;
    ui::Button *card = nullptr, *btn_make = nullptr;
    ui::Text *tmp_name = nullptr, *tmp_amount = nullptr, *tmp_time = nullptr;
    ui::Image* img_icon = nullptr;
    engine::Node *go_front = nullptr, *go_info = nullptr;
    ui::List<FactoryPageNeedProduct> inputs;
};

} // namespace haulton
