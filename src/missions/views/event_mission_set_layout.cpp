/*
 * Builds the card's widgets and chooses what it shows. build stacks a scene with the train above
 * five panels and keeps pointers to the parts that change later. showPanel then leaves one panel
 * active and fits the scene to it, so build must have run before it. The button actions lead to
 * the card's click handlers.
 */
#include "missions/views/event_mission_set.h"

#include "ui/ui_sprite_container.h"
#include "ui/views/prices.h"

namespace haulton {
namespace {

// Every panel but the running mission's is this high, so that the cards line up.
constexpr float NoticeHeight = 380;
// The train is small while its mission runs and large on the other panels.
constexpr float SmallTrain = 96, LargeTrain = 170, RailHeight = 10;

// A heading, and under it what the content declares.
ui::Built<ui::Widget> notice(ui::Builder& b, std::string_view heading, const ui::Content& content) {
    // The content is declared inside the column, after the heading, so its widgets follow in the
    // order in which the callback makes them.
    return b.box().height(NoticeHeight).padding({0, theme::GapSmall, 0, 0}).gap(theme::GapSmall).column([&] {
        b.label(heading);
        content();
    });
}

ui::Built<ui::Text> explanation(ui::Builder& b, std::string_view key) {
    // The text takes the spare height of the panel, which pushes the buttons after it to the lower
    // edge.
    return b.text("tmp_explanation", theme::Hint).key(key).wrap().top().grow();
}

} // namespace

void EventMissionSet::build(ui::Builder& b) {
    popup = &b.popup();
    // One side adds the depth of the card's lip to the 14, so that the content stays clear of it.
    card = b.card().padding({14, 14, 14, 14 + theme::Card.lipDepth}).gap(theme::GapSmall).column([&] {
        buildScene(b);
        go_forceUnlockMore = notice(b, "event_tooSmall", [&] { explanation(b, "unlockMoreStorageOrProduct"); });
        buildLocked(b);
        go_readyStart = notice(b, "event_ready", [&] {
            explanation(b, "event_readyHint");
            b.button("btn_start", theme::Go, [this] { ui_clicked_startTheMission(); }).key("event_start");
        });
        buildOnGoing(b);
        buildFinished(b);
    });
}

void EventMissionSet::buildScene(ui::Builder& b) {
    scene = b.well().grow().padding(0, theme::GapSmall).gap(0).center().column([&] {
        rt_animation = b.image("img_train");
        b.box("rail").skin({theme::GreyLip}).height(RailHeight).stretch();
        // The number and the give-up button are pinned to corners, apart from the column that
        // holds train and rail.
        trackNumber = b.chip("tmp_track").at(ui::anchor::TopLeft, theme::GapSmall);
        go_giveup = b.iconButton("btn_giveup", "🗑", theme::Plain, [this] { ui_clicked_giveup(); })
                        .size(theme::TapHeight, theme::TapHeight)
                        .at(ui::anchor::TopRight, theme::GapTiny);
    });
    // A train that moves past the edge of the scene is cut off there.
    scene->clipsChildren = true;
}

void EventMissionSet::buildLocked(ui::Builder& b) {
    go_locked = notice(b, "locked", [&] {
        localize_lockedInfo = explanation(b, {});
        uiBtn_unlock_ads = b.button("btn_unlockByAd", theme::Offer, [this] { ui_clicked_unlockSlot_ads(); });
        uiBtn_unlock_iap = b.button("btn_subscribe", theme::Special, [this] {
                                ui_clicked_unlockSlot_subscription();
                            }).key("event_subscribe");
        progressor_level = b.progressBar("tmp_level", theme::Sky);
    });
    // Comes after the column, whose callback has assigned the button by then.
    showPrice(*uiBtn_unlock_ads, {CurrencyType::AD});
}

void EventMissionSet::buildOnGoing(ui::Builder& b) {
    go_onGoing = b.box().gap(10).column([&] {
        tmp_time = b.text("tmp_time", theme::Caption).key("event_leavesIn");
        list_request.in(b.column().gap(theme::GapTiny));
        b.well(theme::PaleGold).padding(theme::GapTiny).gap(0).column([&] {
            b.label("rewards", theme::Small.colored(theme::OrangeLip));
            // Three rewards fill a row; a fourth would start the next one.
            list_rewards.in(b.grid(3).gap(0));
        });
        b.box().gap(10).grid(2, [&] {
            // Without a minimum size the buttons can shrink until both fit side by side.
            const auto half = [&](std::string name, const ui::ButtonStyle& style, engine::Action onClick) {
                return b.button(std::move(name), style, std::move(onClick)).minSize(0, 0).padding(theme::GapSmall, 0);
            };
            // They come where Start and the reset were, and a claim cannot be taken back.
            uiBtn_claim_normal = half("btn_claim", theme::Go, [this] { ui_clicked_claim(); }).key("claim").costly();
            uiBtn_claim_double = half("btn_claimDouble", theme::Offer, [this] { ui_clicked_double(); })
                                     .sprite(UISpriteContainer::Instance->spr_ad)
                                     .text("×2")
                                     .costly();
        });
    });
}

void EventMissionSet::buildFinished(ui::Builder& b) {
    go_finished = notice(b, "event_nextTrain", [&] {
        tmp_done_time = b.text("tmp_done_time", theme::Body.colored(theme::BlueLip)).top().grow();
        b.label("event_callNow", theme::Hint);
        // Its price is an ad and stays the same, so no pointer is kept. The diamond button has one
        // because its price depends on the slot.
        showPrice(*b.button("btn_resetByAd", theme::Offer, [this] { ui_clicked_instantResetMission_ads(); }),
                  {CurrencyType::AD});
        uiBtn_reset_diamonds =
            b.button("btn_reset", theme::Primary, [this] { ui_clicked_instantResetMission_diamond(); });
    });
}

void EventMissionSet::showPanel(engine::Node* panel) {
    // The argument must be one of these five, as any other pointer would hide them all.
    for (engine::Node* each : {go_forceUnlockMore, go_locked, go_readyStart, go_onGoing, go_finished})
        each->setActive(each == panel);

    const UISprites& sprites = *UISpriteContainer::Instance;
    // A train is in the station when the mission is ready or running. On the other three panels
    // the scene turns grey.
    const bool isRunning = panel == go_onGoing, hasTrain = isRunning || panel == go_readyStart;
    go_giveup->setActive(isRunning);
    trackNumber->set(_currentSlot, hasTrain ? theme::Blue : theme::GreyLip);
    scene->skin.fill = hasTrain ? theme::PaleBlue : theme::PaleGrey;
    // For example, a running mission gets a size of 96 and the give-up button, while a ready one
    // gets 170 and no such button.
    rt_animation->changeLayout().size = engine::Vec2(isRunning ? SmallTrain : LargeTrain);
    // The rest after a mission shows a signal in place of a train; the two locked panels share the
    // disabled picture.
    rt_animation->setSprite(hasTrain               ? sprites.spr_trainStation_enable
                            : panel == go_finished ? engine::Sprite{"🚦"}
                                                   : sprites.spr_trainStation_disable);
}

} // namespace haulton
