/*
 * Builds small widget trees with the builder b and compares the rectangles they end up with, in
 * screen pixels counted from the top left. Layouts and Texts are two names for one fixture, so
 * their tests share its set-up and differ only in the suite they are listed under. Text is judged
 * by its size, its plain content and the flags it reports.
 */
#include "core/effects/auto_scale_screen_size.h"
#include "engine/assets/localization.h"
#include "engine/widgets/canvas.h"
#include "support/widget_test.h"

namespace {

using engine::Localization;
using ui::Vec2;
using Layouts = WidgetTest;
using Texts = WidgetTest;

std::array<int, 4> box(ui::Widget* widget) {
    const ui::Rect rect = widget->pixelRect();
    const glm::ivec4 whole = glm::round(glm::vec4(rect.origin, rect.size));
    return {whole.x, whole.y, whole.z, whole.w};
}

TEST_F(Layouts, TheCanvasMatchesTheHeightOfAScreenWiderThanSixteenToTenAndElseItsWidth) {
    root().add<haulton::AutoScaleScreenSize>(ui::canvas().scaler);
    ui::Widget* corner = b.box().size(100, 100).at(ui::anchor::BottomRight);
    for (auto [screen, canvas] : {std::pair{Vec2(1280, 720), Vec2(1920, 1080)},
                                  {Vec2(1024, 768), Vec2(1920, 1440)},
                                  {Vec2(1280, 800), Vec2(1920, 1200)},
                                  {Vec2(1328, 800), Vec2(1792.8f, 1080)},
                                  {Vec2(1680, 720), Vec2(2520, 1080)}}) {
        // The scaler takes up a new screen only in the frame that follows. At 1328 by 800 the
        // height rules: 1080 / 800 = 1.35, and 1328 * 1.35 = 1792.8.
        world.screen.size = screen;
        frames(1);
        EXPECT_LT(glm::distance(ui::canvas().scaler.canvasSize(), canvas), 0.1f) << screen.x << "x" << screen.y;
        EXPECT_LT(glm::distance(corner->pixelRect().end(), screen), 0.1f);
    }
    using haulton::AutoScaleScreenSize;
    // Both ratios lie halfway between two tenths and go to the even one. Match 0 goes by the
    // width, 1 by the height.
    EXPECT_EQ(AutoScaleScreenSize::matchFor({1650, 1000}), 0) << "1.65 is read as 1.6";
    EXPECT_EQ(AutoScaleScreenSize::matchFor({1750, 1000}), 1) << "1.75 is read as 1.8";
}

TEST_F(Layouts, ARowSharesWhatItsActiveChildrenLeave) {
    ui::Widget *fixed, *single, *twofold;
    b.row([&] {
         fixed = b.box().size(90, 40);
         single = b.box().grow().stretch();
         twofold = b.box().grow(2).height(20);
     })
        .size(750, 100)
        .padding(10)
        .gap(20)
        .at(ui::anchor::TopLeft);
    // Padding and two gaps leave 750 - 20 - 40 = 690; less the fixed 90 that is 600, shared as 200
    // and 400. A box that doesn't stretch is centred in the inner height: 10 + (80 - 40) / 2 = 30.
    EXPECT_EQ(box(fixed), (std::array{10, 30, 90, 40}));
    EXPECT_EQ(box(single), (std::array{120, 10, 200, 80}));
    EXPECT_EQ(box(twofold), (std::array{340, 40, 400, 20}));

    // No frame runs before the next two reads, so a rectangle must be up to date whenever it is
    // asked for.
    fixed->setActive(false);
    EXPECT_EQ(box(single)[0], 10);
    twofold->node().setSiblingIndex(0);
    EXPECT_EQ(box(twofold)[0], 10);
    twofold->node().destroy();
    frames(1);
    EXPECT_EQ(box(single), (std::array{10, 10, 730, 80}));
}

TEST_F(Layouts, AGridTakesAsManyColumnsAsFit) {
    std::vector<ui::Widget*> cells;
    ui::Widget* grid = b.box().width(700).gap(20).at(ui::anchor::TopLeft).cells(200, [&] {
        for (float height : {50, 80, 50, 30}) cells.push_back(b.box().minSize(0, height));
    });
    // Three columns need 3 * 200 + 2 * 20 = 640 and a fourth would need 860, so each is (700 - 40)
    // / 3 = 220 wide. A cell grows to the highest of its row, here from 50 to 80.
    EXPECT_EQ(box(cells[2]), (std::array{480, 0, 220, 80}));
    EXPECT_EQ(box(cells[3]), (std::array{0, 100, 220, 30}));
    EXPECT_EQ(grid->size().y, 130);
}

TEST_F(Layouts, ADialogThatIsTooHighShortensItsListAndKeepsItsButton) {
    ui::Widget* button = nullptr;
    const ui::Frame frame = b.frame({}, [&] {
        b.column([&] { b.scroll("list").column([&] { b.box().height(5000); }); });
        button = b.button("btn_ok", theme::Go);
    });
    EXPECT_LT(frame.panel->size().y, 1080);
    EXPECT_EQ(button->size().y, theme::ButtonHeight);
    EXPECT_LT(button->pixelRect().end().y, frame.panel->pixelRect().end().y);
}

TEST_F(Layouts, ANodeMovesAndScalesItsWidgetAboutItsCentre) {
    ui::Widget* child = nullptr;
    ui::Widget* parent = b.stack([&] { child = b.box().size(20, 10); }).size(200, 100).at(ui::anchor::TopLeft);
    parent->node().position = {50, 30, 0};
    parent->node().scale = engine::Vec3(2);
    // The centre moves from (100, 50) to (150, 80) and the doubled size spreads from there: 150 -
    // 200 = -50, 80 - 100 = -20.
    EXPECT_EQ(box(parent), (std::array{-50, -20, 400, 200}));
    child->moveCenterTo({500, 400});
    EXPECT_EQ(box(child), (std::array{480, 390, 40, 20}));
}

TEST_F(Layouts, AHiddenViewStillKnowsWhereItsWidgetsAre) {
    ui::Widget* target = nullptr;
    auto& view = ui::View::create(root(), "view", ui::Layer::Pages, [&](ui::Builder& inner) {
        target = inner.box().size(10, 10).at(ui::anchor::TopRight, 5);
    });
    view.ensureBuilt();
    EXPECT_EQ(box(target), (std::array{1905, 5, 10, 10}));
}

TEST_F(Texts, ShrinkOrWrapBeforeTheyOverflow) {
    struct Case {
        const char* text;
        int maxLines;
        float height; // 0 for its own
        int lines;
        bool overflows;
    };
    // A limit of 0 lines means none. The first text needs two lines at full size, so to fit on one
    // it must shrink, yet its line stays 42.5 high. Chinese breaks without spaces; a single long
    // word can't break and overflows.
    for (const Case& given : {Case{"Twenty fresh loaves", 1, 0, 1, false},
                              {"Twenty fresh loaves", 0, 0, 2, false},
                              {"把货物送到城里的每一家商店", 0, 0, 2, false},
                              {"Twenty fresh loaves for the corner bakery", 1, 42.5f, 1, true},
                              {"Unbreakablewordthatgoesonandon", 0, 0, 1, true}}) {
        ui::Text* text = b.text("tmp").text(given.text).wrap(given.maxLines).size(260, given.height).hug();
        EXPECT_EQ(text->size().y, 42.5f * float(given.lines)) << given.text;
        EXPECT_EQ(text->overflows(), given.overflows) << given.text;
    }
}

TEST_F(Texts, FollowTheLanguageWithTheirArguments) {
    ui::Text* text = b.text("tmp").hug();
    // The first argument holds a placeholder of its own, which must stay as it is rather than be
    // filled with "no"; its colour tags don't count as plain text.
    text->setKey("level", "<#FF0000>{value1}</color>", "no");
    EXPECT_EQ(text->plainText(), "Level {value1}");
    const float english = text->size().x;
    Localization::select(1);
    EXPECT_EQ(text->plainText(), "{value1} 级");
    EXPECT_LT(text->size().x, english);
}

TEST_F(Texts, AnAbsentKeyOrGlyphIsFlagged) {
    b.label("noSuchKey");
    b.text("tmp").text("\U00013000");
    b.text("tmp").text("a < b 🚚 货");
    const auto texts = ui::inspect().texts;
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "noSuchKey");
    EXPECT_TRUE(texts[0].missing);
    EXPECT_TRUE(texts[1].missing);
    EXPECT_EQ(texts[2].text, "a < b 🚚 货");
    EXPECT_FALSE(texts[2].missing);
}

TEST_F(Texts, NoKeyStandsTwice) {
    EXPECT_EQ(Localization::repeatedKeys(), std::vector<std::string>());
}

TEST_F(Texts, AMissingTranslationIsADataError) {
    // The untouched data must pass first, or the error below might not come from the erased entry.
    Localization::checkData();
    data.table<engine::OrderedMap<std::string, std::string>>("strings/common.json").front().erase("zh");
    EXPECT_THROW(Localization::checkData(), engine::DataError);
}

} // namespace
