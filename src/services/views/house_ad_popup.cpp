/*
 * Plays a full-screen poster as an ad and counts it down. present loads the ad into the popup's
 * view and shows it; update then lowers secondsLeft, from which showCountdown derives the ring,
 * the texts and the close button. The end is reported when the popup starts to hide, not when the
 * count reaches zero, and secondsLeft at that moment decides whether the ad counts as finished.
 * Movement and countdown use unscaled time, so they do not depend on the speed of the game.
 */
#include "services/views/house_ad_popup.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "engine/widgets/canvas.h"
#include "ui/popup_ui_controller.h"

namespace haulton {

// brand and slogan are text keys, while emblem and wares are emoji drawn as icons. ground fills
// the popup and ink outlines the writing.
struct HouseAdPopup::Poster {
    const char *brand, *slogan;
    const char* emblem;
    std::array<const char*, 3> wares;
    engine::Color ground, ink;
};

namespace {

constexpr float EmblemSize = 300, PlateSize = 460, PitchWidth = 860;
constexpr float RoadHeight = 150, VergeHeight = 70, TruckSize = 190, DriveSeconds = 7;
constexpr int RoadDashes = 12, RoadsideTrees = 9;

void bob(ui::Widget& widget, float delay) {
    engine::tweenMoveBy(widget, widget.node(), {0, -theme::Gap, 0}, 0.6f)
        .ease(engine::Ease::InOutSine)
        .delay(delay)
        .loops(engine::Tween::Forever)
        .unscaled();
}

} // namespace

void HouseAdPopup::present(platform::HouseAd ad) {
    ui::Popup* popup = ui::PopupDatabase::Instance->get(Name);
    auto& view = *popup->node().get<HouseAdPopup>();
    view.secondsLeft = ad.seconds;
    view.ad = std::move(ad);
    // Needed although update calls it too: update does nothing when no seconds are left, so an ad
    // of zero seconds would not get its finished state.
    view.showCountdown();
    PopupUIController::Instance->uiOpen(popup, true);
    popup->show();
}

void HouseAdPopup::build(ui::Builder& b) {
    static constexpr Poster Posters[] = {
        {"houseAd_bakery", "houseAd_bakerySlogan", "🥐", {"🍞", "🥨", "🍰"}, theme::Orange, theme::OrangeLip},
        {"houseAd_dairy", "houseAd_dairySlogan", "🐮", {"🥛", "🧀", "🍦"}, theme::Sky, theme::BlueLip},
        {"houseAd_railway", "houseAd_railwaySlogan", "🚂", {"🌄", "🌻", "🌊"}, theme::Purple, theme::PurpleLip},
    };
    const Poster& poster = Posters[engine::noise().range(0, static_cast<int>(std::size(Posters)))];

    ui::Popup& popup = b.popup();
    popup.setLayer(ui::Layer::System);
    popup.skin.fill = poster.ground;
    popup.OnHideStarted.subscribe(this, &HouseAdPopup::reportEnd);
    b.box().cover().gap(0).column([&] {
        buildPitch(b, poster);
        buildRoad(b, poster);
    });
    b.box()
        .skin(theme::Pill)
        .padding(theme::Margin, theme::GapSmall)
        .at(ui::anchor::TopLeft, theme::IconSmall)
        .stack([&] { b.label("houseAd_mark", theme::LightCaption); });
    buildCountdown(b);
}

void HouseAdPopup::buildPitch(ui::Builder& b, const Poster& poster) {
    b.box().grow().padding({0, theme::HeaderHeight, 0, 0}).gap(theme::IconLarge).center().row([&] {
        b.box().center().stack([&] {
            b.sunburst(2.4f * PlateSize, theme::White);
            b.box().skin({theme::Cream, theme::Round}).size(PlateSize, PlateSize).center().stack([&] {
                bob(*b.icon(poster.emblem, EmblemSize), 0);
            });
        });
        b.box().width(PitchWidth).gap(theme::GapLarge).center().column([&] {
            b.label(poster.brand, ui::TextStyle{104, theme::White, poster.ink}).wrap(2);
            b.label(poster.slogan, theme::LightTitle.outlined(poster.ink)).wrap();
            b.box().padding({0, theme::Gap, 0, 0}).gap(theme::GapLarge).row([&] {
                // The wares start to bob after 0.2, 0.4 and 0.6 seconds, so that they move as a
                // wave.
                float delay = 0;
                for (const char* ware : poster.wares)
                    bob(*b.card().padding(theme::Gap).stack([&] { b.icon(ware, theme::IconLarge); }), delay += 0.2f);
            });
        });
    });
}

void HouseAdPopup::buildRoad(ui::Builder& b, const Poster& poster) {
    b.box().skin({theme::Green}).height(VergeHeight).bottom().row([&] {
        for (int tree = 0; tree < RoadsideTrees; ++tree)
            b.spacer().height(VergeHeight).with([&] {
                // Of the nine places, counted from 0, numbers 1, 4 and 7 get a house and the other
                // six a tree.
                b.icon(tree % 3 == 1 ? "🏡" : "🌳", theme::IconLarge).at(ui::anchor::Bottom, theme::GapSmall);
            });
    });
    b.box().skin({theme::Ink}).height(RoadHeight).gap(theme::IconMedium).row([&] {
        for (int dash = 0; dash < RoadDashes; ++dash)
            b.spacer().height(theme::GapSmall).skin({theme::Cream, theme::Round});
        ui::Widget* truck = b.icon("🚚", TruckSize).at(ui::anchor::BottomRight, theme::Gap).with([&] {
            b.icon(poster.wares[0], theme::IconMedium).at(ui::anchor::Center, ui::anchor::Center, {30, -6});
        });
        // On a canvas 1920 wide this is 1920 + 380 = 2300, so x runs from 228 to -2072. The two
        // extra truck widths give it room to pass both edges before it starts over. The width is
        // read once, while building.
        const float across = ui::canvas().scaler.canvasSize().x + 2 * TruckSize;
        tween(DriveSeconds, [truck, across](float t) { truck->node().position.x = 1.2f * TruckSize - t * across; })
            .ease(engine::Ease::Linear)
            .loops(engine::Tween::Forever, engine::Tween::Loop::Restart)
            .unscaled();
    });
}

void HouseAdPopup::buildCountdown(ui::Builder& b) {
    b.box().at(ui::anchor::TopRight, theme::GapLarge).row([&] {
        b.box()
            .skin(theme::Pill)
            .padding({theme::GapLarge, theme::GapSmall, theme::GapSmall, theme::GapSmall})
            .row([&] {
                tmp_status = b.text("tmp_status", theme::LightBody);
                progress_countdown = b.radialProgress("progress_countdown", theme::IconMedium);
                progress_countdown->label->setStyle(theme::LightBody);
            });
        btn_close = b.closeButton([this] { node().get<ui::Popup>()->hide(); });
    });
}

void HouseAdPopup::update() {
    if (secondsLeft <= 0) return;
    secondsLeft -= static_cast<float>(engine::time().unscaledDelta);
    showCountdown();
}

void HouseAdPopup::showCountdown() {
    const bool over = secondsLeft <= 0;
    // With 6 of 15 seconds left the ring stands at 0.6. Once over it is set to 1 without the
    // division, which spares an ad of zero seconds a division by zero.
    progress_countdown->setValue(over ? 1 : 1 - secondsLeft / ad.seconds);
    // Rounded up, so 4.2 shows as 5 and the number does not read 0 while time is left.
    progress_countdown->label->setText(over ? "🎁" : std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    tmp_status->setKey(over ? "houseAd_earned" : ad.rewarded ? "houseAd_keepWatching" : "houseAd_endsSoon");
    // A rewarded ad can be left early, at the cost of its reward; one without a reward has to run
    // out first.
    btn_close->setActive(over || ad.rewarded);
    if (over) btn_close->setStyle(theme::Go);
}

void HouseAdPopup::reportEnd() {
    // finish comes before close, and is left out when the popup is hidden early; close is run
    // either way.
    if (secondsLeft <= 0) engine::run(ad.finish);
    engine::run(ad.close);
}

} // namespace haulton
