/*
 * Answers which items exist from the item table, and which are owned or in use from
 * GameSave::CurrentGameData, so the controller holds no item state itself. unlockItem extends the
 * owned list and can hand over to setUsingItem, which stores the choice, saves and then raises
 * OnSetUsingItem.
 */
#include "economy/item_controller.h"

#include "core/game_save.h"
#include "engine/assets/data_folder.h"
#include "engine/base/lists.h"

namespace haulton {

int ItemController::getTypeCount(const std::string& typeID) const {
    const auto group = getCategorizedItemProfiles(typeID);
    if (group.empty()) engine::log::warning("No type count map for {0}", typeID);
    return static_cast<int>(group.size());
}

std::vector<const ItemProfile*> ItemController::getCategorizedItemProfiles(const std::string& typeID) const {
    std::vector<const ItemProfile*> group;
    for (const ItemProfile& profile : engine::table<ItemProfile>())
        if (profile.typeID == typeID) group.push_back(&profile);
    return group;
}

const ItemProfile* ItemController::getItemProfile(const std::string& ID) const {
    const ItemProfile* profile = engine::findBy(engine::table<ItemProfile>(), &ItemProfile::ID, ID);
    if (!profile) engine::log::info("No key found: {0}", ID);
    return profile;
}

bool ItemController::isItemOwned(const std::string& ID) const {
    return engine::contains(GameSave::CurrentGameData->items, ID);
}

bool ItemController::unlockItem(const std::string& ID, bool setUsing) {
    if (isItemOwned(ID)) {
        engine::log::info("Item already owned: {0}", ID);
        return false;
    }
    // The ID joins the owned list first because setUsingItem checks ownership. That call also
    // saves, so only the other branch has to save here.
    GameSave::CurrentGameData->items.push_back(ID);
    if (setUsing)
        setUsingItem(ID);
    else
        GameSave::SaveCore(true, false);
    return true;
}

void ItemController::setUsingItem(const std::string& ID) {
    if (!isItemOwned(ID)) engine::log::error("Item not owned yet: {0}", ID);
    GameSave::CurrentGameData->selectedItem = ID;
    GameSave::SaveCore(true, false);
    // Raised last, so a listener that calls getUsingItemID already gets the new ID.
    OnSetUsingItem(ID);
}

const std::string& ItemController::getUsingItemID() const {
    return GameSave::CurrentGameData->selectedItem;
}

} // namespace haulton
