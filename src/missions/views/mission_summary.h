#pragma once

#include "engine/widgets/builder.h"

// The pieces that tell of a mission, on the building page and in the listing alike.
namespace haulton {

struct BuildingMissionData;
struct ProductProfile;

// A good, with its category in the corner: that decides which trucks can carry it.
class ProductPicture : public engine::Component {
public:
    explicit ProductPicture(float iconSize) : size(iconSize) {}

    void build(ui::Builder& b);
    void set(const ProductProfile& product);

    ui::Image *img_product = nullptr, *img_goodsType = nullptr;

private:
    float size;
};

// What is delivered or on its way, out of what is asked for.
class MissionProgress : public engine::Component {
public:
    void build(ui::Builder& b);
    void set(const BuildingMissionData& mission);

private:
    ui::ProgressBar* img_progress = nullptr;
    ui::Text *tmp_progress = nullptr, *go_missionFinishedLabel = nullptr;
    std::string shownMission;
};

class MissionRewards : public engine::Component {
public:
    void build(ui::Builder& b);
    void set(const BuildingMissionData& mission);

private:
    ui::Text *tmp_reward_exp = nullptr, *tmp_reward_coins = nullptr, *tmp_reward_key = nullptr;
};

} // namespace haulton
