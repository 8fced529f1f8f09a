#pragma once

#include "economy/fragment.h"
#include "engine/scene/singleton.h"

namespace haulton {

struct CustomSaveData;

// The spare parts that trucks are upgraded with. Every count stays between 0 and its kind's maximum.
class FragmentController : public engine::Singleton<FragmentController> {
public:
    using Profiles = std::vector<const FragmentProfile*>;

    static constexpr engine::SecondCopy IfDuplicated{"Duplicated FragmentController"};
    static constexpr auto FragIDPrefix = "f_";
    static constexpr auto SaveType = "frag";

    // The kind's record, made if it is missing; null for an ID without a profile.
    const CustomSaveData* registerFragID(const std::string& ID);
    void addFrags(const std::string& ID, int amount);
    void reduceFrags(const std::string& ID, int amount);
    int getFrags(const std::string& ID) const;
    int getMaxFrags(const std::string& ID) const;
    bool isFragFull(const std::string& ID) const { return getFrags(ID) >= getMaxFrags(ID); }
    // How many would be lost if this amount were added.
    int getOverflowFrags(const std::string& ID, int ifAddAmount) const;

    bool hasFragProfile(const std::string& ID) const;
    const FragmentProfile* getFragProfile(const std::string& ID) const;
    FragmentRank getRank(const std::string& ID) const;
    FragmentCategory getFragmentCategory(const std::string& ID) const;
    engine::Sprite getFragIcon(const std::string& ID) const;
    // Empty, with an error in the log, for a rank that has no kinds.
    Profiles getAllFragmentProfiles(FragmentRank rank) const;
    Profiles getAllFragmentProfiles(const std::vector<FragmentRank>& ranks, FragmentCategory category) const;

    CurrencyAmount getCurrencyConversion(const std::string& ID, int fragAmount) const;
    // Takes the fragments and pays through the action. Gives what was paid: an amount of 0 when refused.
    CurrencyAmount convertToCurrency(const std::string& ID, int fragAmount,
                                     const std::function<void(int, CurrencyType)>& addCurrencyAction);
};

} // namespace haulton
