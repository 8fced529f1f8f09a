/*
 * Drives buttons, lists, sliders, toggles and the dimmer with simulated taps, drags and wheel
 * turns, and checks what reacts. Two counters in the fixture tell where a tap ended: clicks goes
 * up when a widget ran its action, and cityTaps when the tap reached the world behind the
 * interface. Many checks need both, since a widget may take a tap without acting on it. Time
 * passes through wait() and frames(), so delays, glides and fades are reached without real
 * waiting.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"
#include "support/widget_test.h"

namespace {

using Names = std::vector<std::string>;
using ui::Vec2;

class Controls : public WidgetTest {
protected:
    Controls() {
        world.input.OnTap.subscribe(&root(), [this] { ++cityTaps; });
    }

    // Twenty rows of 100 units in a list 400 high.
    ui::ScrollView* list() {
        // With 2000 units of rows in 400, the offset can go from 0 to 1600.
        return b.scroll("list").size(400, 400).gap(0).at(ui::anchor::TopLeft).column([&] {
            for (int i = 0; i < 20; ++i) b.tapArea(std::to_string(i), click).height(100);
        });
    }

    int clicks = 0, cityTaps = 0;
    engine::Action click = [this] { ++clicks; };
};

TEST_F(Controls, AButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
    ui::Button* button = b.button("btn", theme::Go, click).at(ui::anchor::Center);
    tap(button);
    EXPECT_EQ(clicks, 1);
    // Pressed on the button but released below it, so it does not count.
    drag({960, 540}, {960, 900});
    button->setEnabled(false);
    tap(button);
    EXPECT_EQ(clicks, 1);
    // The disabled button did not act on its tap, but it did keep it from the city.
    EXPECT_EQ(cityTaps, 0);
    EXPECT_FALSE(ui::inspect().buttons.at(0).enabled);
    tap({10, 10});
    EXPECT_EQ(cityTaps, 1);
}

// The second click of a double click lands on whatever the first one put there.
TEST_F(Controls, ACostlyButtonLetsTheRestOfADoubleClickPass) {
    int sends = 0, spends = 0;
    // Captured by reference, because the buttons exist only after the builder returns them.
    ui::Button *send = nullptr, *hurry = nullptr;
    b.stack([&] {
         hurry = b.button("hurry", theme::Primary, [&] { ++spends; }).costly().hidden();
         send = b.button("send", theme::Go, [&] {
             ++sends;
             send->setActive(false);
             hurry->setActive(true);
         });
     }).at(ui::anchor::Center);
    ui::Button* other = b.button("other", theme::Go, click).at(ui::anchor::TopLeft);

    wait(1);
    tap(send);
    // Index 0 is hurry now, as send has just been hidden.
    EXPECT_TRUE(ui::inspect().buttons.at(0).settling);
    tap(hurry);
    EXPECT_EQ(spends, 0) << "it has just come into view";
    wait(0.6);
    EXPECT_FALSE(ui::inspect().buttons.at(0).settling);
    tap(hurry);
    // A costly button's own taps do not make it settle again, so a quick second one counts.
    tap(hurry);
    EXPECT_EQ(spends, 2) << "it may be tapped again and again";
    // Tapping any other button does, even though hurry has been in view for a while.
    tap(other);
    tap(hurry);
    EXPECT_EQ(spends, 2) << "another button was tapped a moment ago";
    wait(0.6);
    other->setCostly(true);
    tap(other);
    // The one click is from the first tap on other, before it became costly.
    EXPECT_EQ(clicks, 1) << "it has just turned costly";
    EXPECT_EQ(sends, 1);
}

// Drawn as if disabled, it still takes the tap that says why.
TEST_F(Controls, ARefusingButtonLooksDisabledAndStillTakesItsTap) {
    ui::Button* button = b.button("btn", theme::Go, click).at(ui::anchor::Center);
    button->setRefusing(true);
    tap(button);
    EXPECT_EQ(clicks, 1);
    const ui::SeenButton seen = ui::inspect().buttons.at(0);
    // Refusing is kept apart from disabled: the button still reports itself as enabled.
    EXPECT_TRUE(seen.enabled && seen.refusing);
    EXPECT_TRUE(button->looksDisabled());
    button->setRefusing(false);
    EXPECT_FALSE(button->looksDisabled());
}

TEST_F(Controls, ABubbleTakesTapsButLeavesDragsAndTheWheelToTheCity) {
    ui::Button* bubble = b.bubble("btn", click).at(ui::anchor::Center);
    bubble->pin = [] { return Vec2(300, 300); };
    tap({300, 300});
    EXPECT_EQ(std::pair(clicks, cityTaps), std::pair(1, 0));
    drag({300, 280}, {300, 320});
    // An unclaimed pointer is left for the city to use, even though the press began on the bubble.
    EXPECT_FALSE(world.input.pointers.at(0).claimed);
    EXPECT_EQ(clicks, 1);
    world.input.turnWheel(1);
    frames(1);
    // The wheel's turn is still there after a frame, whereas a list would have used it up.
    EXPECT_EQ(world.input.wheel, 1);
}

// Draws nothing, and keeps the opacity at which shapes of one colour are drawn.
class OpacityOf : public ui::Painter {
public:
    explicit OpacityOf(ui::Color of) : watched(of) {}
    std::vector<float> seen;

private:
    void shape(const Shape& shape) override {
        // Shapes of other colours are ignored. If nothing of the watched colour is drawn, seen
        // stays empty, which the test counts as opacity 0.
        if (shape.color == watched) seen.push_back(alpha);
    }
    void sector(const Shape&, float) override {}
    void triangle(const Corner&, const Corner&, const Corner&) override {}
    void glyph(const engine::Glyph&, Vec2, float, ui::Color, float) override {}
    void emoji(char32_t, const Picture&, ui::Color) override {}
    void portrait(const std::string&, const Picture&) override {}
    void pixels(const std::shared_ptr<ui::Pixels>&, const Picture&) override {}
    void stage(engine::Stage&, const Picture&) override {}

    ui::Color watched;
};

TEST_F(Controls, WhatFadesUnderTheHudFadesAsItSlidesUnderAButtonAndThenTakesNoTaps) {
    constexpr ui::Color Marked = ui::Color::hex(0x123456);
    // Covers x from 100 to 300, so the bubble slides under its right edge.
    b.button("btn_hud", theme::Go, {}).size(200, 100).at(ui::anchor::TopLeft, ui::anchor::TopLeft, {100, 100});
    ui::Builder city{ui::Builder::sheet(root(), "city", ui::Layer::World)};
    ui::Button* bubble =
        city.button("btn_bubble", {{Marked, 10}, theme::White}, click).size(100, 100).at(ui::anchor::TopLeft);
    bubble->fadesUnder = ui::Layer::Hud;
    // How far it is under the button, and how much of it is then seen.
    for (const auto& [under, seen] : {std::pair{-10.f, 1.f}, {0.f, 1.f}, {20.f, 0.5f}, {40.f, 0.f}, {60.f, 0.f}}) {
        bubble->node().position = {300 - under, 100, 0};
        frames(1);
        OpacityOf painter(Marked);
        ui::canvas().paint(painter);
        EXPECT_NEAR(painter.seen.empty() ? 0 : painter.seen.front(), seen, 0.01f) << under;
        // At x 320 the bubble is hit in all five cases: 60 under, it covers 240 to 340.
        tap({320, 150}); // beside the button
        // Reads the clicks and resets them for the next case.
        EXPECT_EQ(std::exchange(clicks, 0), seen > 0 ? 1 : 0) << under;
    }
}

TEST_F(Controls, ADragScrollsInsteadOfPressingAndGlidesToAStopWithinTheList) {
    ui::ScrollView* rows = list();
    // An upward drag of 80. The offset is only asked to pass 50, and the glide after the release
    // has to add 50 more.
    drag({200, 390}, {200, 310});
    EXPECT_EQ(clicks, 0);
    const float released = rows->getOffset();
    EXPECT_GT(released, 50);
    wait(2);
    EXPECT_GT(rows->getOffset(), released + 50);

    // Pulls far past the top, and the list must come to rest at 0.
    drag({200, 10}, {200, 1000});
    wait(2);
    EXPECT_EQ(rows->getOffset(), 0);
    tap({200, 50});
    // The only click is from this tap, so neither drag pressed a row.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, OnlyTheRowsInViewCanBeReached) {
    ui::ScrollView* rows = list();
    // Row 6 would be here if the list did not end at 400, so the city gets the tap.
    tap({200, 650});
    EXPECT_EQ(std::pair(clicks, cityTaps), std::pair(0, 1));
    rows->scrollTo(*rows->node().findNode("10"));
    // Row 10 spans 1000 to 1100. Centred, the view shows 850 to 1250, which cuts through rows 8
    // and 12, and rows partly in view count.
    EXPECT_EQ(reachableButtons(), (Names{"8", "9", "10", "11", "12"}));

    // The pointer has to be over the list for it to take the wheel.
    world.input.move(0, {200, 200});
    world.input.turnWheel(-50);
    frames(1);
    EXPECT_EQ(world.input.wheel, 0);
    wait(2);
    // The bottom of the list, 2000 - 400, however far the wheel was turned.
    EXPECT_EQ(rows->getOffset(), 1600);
    // One row is left, much shorter than the view, so the list has to come back from 1600 for it
    // to be reached.
    for (const auto& row : rows->node().children()) row->setActive(row->name == "3");
    EXPECT_EQ(reachableButtons(), Names{"3"});
}

struct Card : engine::Component {
    void build(ui::Builder& b) { b.text("tmp_card"); }
};

TEST_F(Controls, ARowPoolOnlyGrowsAndKeepsItsOrder) {
    ui::Widget& parent = *b.box().column([] {});
    std::vector<Card*> cards;
    // Pairs of the number asked for and the size expected. Asking for 2 after 3 leaves 3, and the
    // cards already there must stay the same objects in the same places.
    for (auto [target, size] : {std::pair{0u, 0u}, {3u, 3u}, {2u, 3u}, {3u, 3u}, {5u, 5u}}) {
        const std::vector<Card*> before = cards;
        ui::PkUIEngine::genBtnPool(cards, target, parent);
        EXPECT_EQ(cards.size(), size) << target;
        EXPECT_TRUE(std::ranges::equal(before, std::span(cards).first(before.size()))) << target;
        EXPECT_EQ(parent.node().children().size(), size) << target;
    }
}

TEST_F(Controls, SlidersAndTogglesReportOnlyThePlayersChanges) {
    std::vector<float> values;
    ui::Slider* slider = b.slider("slider", [&](float to) { values.push_back(to); }).at(ui::anchor::Center);
    ui::Toggle* toggle = b.toggle("toggle", [&](bool on) { values.push_back(on ? 10 : -10); }).at(ui::anchor::Top);
    // Set from code, so neither may report. The toggle has to be on for the tap below to turn it
    // off.
    slider->setValue(0.2f);
    toggle->setOn(true);
    // The press at the middle reports 0.5, and the move past the end reports 1. The height of the
    // pointer does not matter.
    drag({960, 540}, {1900, 900}, 1);
    tap(toggle);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1, -10}));
}

TEST_F(Controls, ADimmerBlocksAllButItsCutOut) {
    ui::Button* shown = b.button("btn_shown", theme::Go).at(ui::anchor::Left);
    b.button("btn_dimmed", theme::Go).at(ui::anchor::Right);
    ui::Dimmer* dimmer = b.dimmer();
    dimmer->cutOut(*shown);
    // Cutting a hole is not enough: taps pass through it once passesTaps is set, and the other
    // button stays blocked.
    EXPECT_EQ(reachableButtons(), Names{});
    dimmer->passesTaps = true;
    EXPECT_EQ(reachableButtons(), Names{"btn_shown"});
}

} // namespace
