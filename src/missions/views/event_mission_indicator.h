#pragma once

#include "core/currency.h"
#include "economy/product_type.h"
#include "engine/widgets/builder.h"

namespace haulton {

class EventMissionSet;

enum class EventMissionIndicatorType { Request, Reward };

// On a track's card: one line of the request, which leads to its good's sources, or one reward.
class EventMissionIndicator : public engine::Component {
public:
    explicit EventMissionIndicator(EventMissionIndicatorType type) : _indicatorType(type) {}

    void build(ui::Builder& b);
    void updateIndicatorByProduct(ProductAmount pa, EventMissionSet& set);
    void updateIndicator(CurrencyAmount reward);
    // Counts a reward up to twice its amount.
    void showDouble();

    CurrencyType currencyType = CurrencyType::Coin;
    ui::Image* img_product = nullptr;

private:
    void buildRequest(ui::Builder& b);
    void buildReward(ui::Builder& b);
    void ui_clicked() { redirectProduct(_currentProductAmount.product); }
    void redirectProduct(ProductType product);
    void closeEventMission();

    EventMissionIndicatorType _indicatorType;
    ProductAmount _currentProductAmount;
    EventMissionSet* _eventMissionSet = nullptr;
    int rewardAmount = 0;

    ui::Button* line = nullptr;
    ui::Text *tmp_amount = nullptr, *tmp_name = nullptr;
    engine::Node *go_done = nullptr, *go_find = nullptr;
};

// The form that a ui::List can make.
template <EventMissionIndicatorType Type> struct EventMissionIndicatorOf : EventMissionIndicator {
    EventMissionIndicatorOf() : EventMissionIndicator(Type) {}
};

} // namespace haulton
