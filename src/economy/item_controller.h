#pragma once

#include "economy/item.h"
#include "engine/scene/singleton.h"

namespace haulton {

// Which of the shop's collectibles exist, which are owned and which one is in use. Paying for them
// is the shop's business.
class ItemController : public engine::Singleton<ItemController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"More than 1 ItemController. Destroy.",
                                                     engine::log::Level::Warning};
    static inline engine::Event<const std::string&> OnSetUsingItem;

    int getTypeCount(const std::string& typeID) const;
    // Empty for a group without items.
    std::vector<const ItemProfile*> getCategorizedItemProfiles(const std::string& typeID) const;
    const ItemProfile* getItemProfile(const std::string& ID) const;

    bool isItemOwned(const std::string& ID) const;
    // False when it is owned already.
    bool unlockItem(const std::string& ID, bool setUsing);
    void setUsingItem(const std::string& ID);
    const std::string& getUsingItemID() const;
    const ItemProfile* getUsingItemProfile() const { return getItemProfile(getUsingItemID()); }
};

} // namespace haulton
