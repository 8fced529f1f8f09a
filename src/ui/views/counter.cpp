/*
 * Builds and updates the pills that show an amount, and the burst of light played on them when a
 * reward lands. Counter does the drawing and the punch, while WalletPill and FragmentPill fetch
 * their own number and pass it to set(). A pill must be built before set() is called on it.
 */
#include "ui/views/counter.h"

#include "core/game_controller.h"
#include "economy/fragment_controller.h"
#include "engine/scene/tween.h"
#include "ui/ui_sprite_container.h"
#include "vehicles/vehicles_controller.h"

namespace haulton {
namespace {

class ArrivalEffect : public engine::Component {
    void onEnable() override {
        // Grows and fades together: share 0 gives scale 0.4 and alpha 1, share 0.5 gives 0.9 and
        // 0.75, share 1 gives 1.4 and 0.
        const auto flare = [this, light = node().get<ui::Widget>()](float share) {
            node().scale = engine::Vec3(0.4f + share);
            light->alpha = 1 - share * share;
        };
        flare(0);
        // A burst switched on again midway must not be driven, or switched off, by its earlier
        // tween.
        stopOwnTweens();
        tween(0.6f, flare).unscaled().onComplete([this] { setActive(false); });
    }
};

const char* textNameOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coin: return "tmp_coins";
    case CurrencyType::Diamond: return "tmp_diamonds";
    case CurrencyType::Key: return "tmp_keys";
    case CurrencyType::Blueprint: return "tmp_blueprint";
    case CurrencyType::Research: return "tmp_research";
    default: return "tmp_ticket";
    }
}

} // namespace

engine::Node* addArrivalEffect(ui::Builder& b) {
    engine::Node* light = b.sunburst(theme::IconHuge).hidden();
    light->add<ArrivalEffect>();
    return light;
}

void Counter::build(ui::Builder& b) {
    // Opaque, since the city's bubbles pass beneath it.
    pill = b.pill(name).sprite(icon).skin(theme::Pill.filled(theme::Night));
    rt_icon = &pill->icon->node();
    b.inside(*pill->icon, [&] { go_eff = addArrivalEffect(b); });
}

void Counter::set(int value) {
    const std::string number = std::to_string(value);
    if (pill->text->getText() == number) return;
    // The first number goes in without a punch, as nothing has changed yet.
    if (!pill->text->getText().empty()) {
        // Finishes a punch still under way, so that quick changes don't pile up on a scaled node.
        engine::completeTweens(node());
        engine::punchScale(*this, node(), engine::Vec3(0.5f), 0.4f).onComplete([this] {
            node().scale = engine::Vec3(1);
        });
    }
    pill->text->setText(number);
}

WalletPill::WalletPill(CurrencyType type, Refresh when)
    : Counter(textNameOf(type), UISpriteContainer::Instance->getCurrencyIcon(type)), currency(type), refreshes(when) {}

void WalletPill::build(ui::Builder& b) {
    Counter::build(b);
    refresh();
}

void WalletPill::refresh() {
    // The pill is null until build() has run, and onEnable may ask for a refresh before that.
    if (pill) set(GameController::Instance->getCurrency(currency));
}

void WalletPill::onEnable() {
    if (refreshes != Refresh::Always) return;
    listen(GameController::OnCurrencyChanged, [this] { refresh(); });
    refresh();
}

FragmentPill::FragmentPill(FragmentRank ofRank)
    : Counter("tmp_frag" + engine::enumName(ofRank), UISpriteContainer::Instance->getFragmentIcon(ofRank)),
      rank(ofRank) {}

void FragmentPill::refresh() {
    set(FragmentController::Instance->getFrags(VehiclesController::UpgradeFragName(rank)));
}

} // namespace haulton
