#pragma once

#include "economy/manufacture_type.h"
#include "economy/product_type.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/builder.h"
#include "world/building_type.h"

namespace haulton {

class FactoryMachineView;
class FactoryPageProductBtn;
class FactoryPageTypeBtn;
struct ManufactureStatus;

// The page of the warehouse, where all machines stand: a tab for each, the chosen one's jobs, and its
// recipes. It owns no state of the game.
class FactoryPageUIController : public engine::Singleton<FactoryPageUIController> {
public:
    static constexpr auto IfDuplicated = engine::SecondCopy::warned("FPUC - Duplicated factory page ui controller");

    static inline engine::Event<BuildingType> OnFactoryPageOpenInfo; // each time the page is filled
    static inline engine::Event<> OnFactoryPageClose;
    static inline engine::Event<> OnClickedCancelSelectedProduct;

    // Whether a machine of this building can make anything yet.
    bool isUnlockedManufacture(BuildingType building) const;
    // With None it chooses a machine that has finished goods, or else the first.
    void updateFactoryPage(BuildingType building, ManufactureType manufactureType);
    void changedManufactureType(ManufactureType type);
    ManufactureType getCurrentType() const { return currentType; }
    void closeManufacturePage();

    void startManufactureProduct(ProductType product);
    void cancalProduct(const ManufactureStatus& job);
    void harvestProduct(const ManufactureStatus& job);
    void redirectProduct(ProductType product);

    void ui_clicked_instantFinish();
    void ui_clicked_instantFinishAds();
    void ui_clicked_upgrade();
    void ui_clicked_cancelSelected() { OnClickedCancelSelectedProduct(); }

    // What the tutorial's steps do for the player, on the machine that is shown.
    // Gives what the first recipe of the machine that the warehouse shows first lacks, unless that machine
    // has a job already; the player makes it.
    void tutorial_giftIngredients();
    void tutorial_startManufactureFrozenSteak() {}
    void tutorial_harvestProduct();

    void build(ui::Builder& b);

private:
    void onCreate() override;
    void takeEvent_closePage() { OnFactoryPageClose(); }
    void updateTabs(BuildingType building, ManufactureType preselected);
    void updateRecipes(bool animated);
    void updateFactoryMachine();
    const ManufactureStatus* runningJob() const;
    void upgradeManufacture();
    void refuseForDiamonds(int price);
    void redirectToShop();
    void redirectToStorage();

    ui::View* view = nullptr;
    ui::Widget* body = nullptr;
    ui::ScrollView *tabList = nullptr, *recipeList = nullptr;
    ui::List<FactoryPageTypeBtn> tabs;
    ui::List<FactoryPageProductBtn> recipes;
    FactoryMachineView* machineView = nullptr;
    ManufactureType currentType = ManufactureType::None;
};

} // namespace haulton
