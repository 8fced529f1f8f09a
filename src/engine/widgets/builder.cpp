/*
 * Spawns styled widgets under the container that a Builder currently points at. Composite widgets
 * run a content callback through inside, which swaps that container for the time of the call, so
 * what the callback declares lands in the new widget. The callbacks finish before row, column or
 * stack returns, which is why they can capture locals by reference. Presets build on one another,
 * and a later setting replaces the same layout field of an earlier one, so the order of a chain
 * matters.
 */
#include "engine/widgets/builder.h"

namespace ui {
namespace {

constexpr float CardPadding = 24;
constexpr float PillHeight = 60, ChipHeight = 40, BadgeSize = 44;
constexpr float TailSize = 30;

template <class T> Built<T> asBubble(Builder& b, Built<T> box) {
    return box.skin(theme::Bubble).padding(14, 12).hug().gap(theme::GapTiny).column([&] {
        // The tail floats with its centre on the bottom edge, so 15 of its 30 units hang below the
        // box and it takes no room in the column.
        b.make<Tail>("tail").size(TailSize, TailSize).at(anchor::Bottom, anchor::Center);
    });
}

Built<Chip> chipWith(Builder& b, std::string name, const Skin& skin, const TextStyle& style) {
    auto chip = b.make<Chip>(name).skin(skin).hug();
    return chip.stack([&] { chip->text = b.text(std::move(name), style); });
}

} // namespace

// Built goes through this and fill because built.h only declares Builder and can't use its
// members.
void addChildren(Builder& builder, Widget& container, const Content& content) {
    builder.inside(container, content);
}

// The flow is set even when the content is empty, so a container can be given its flow now and its
// children later.
void fill(Builder& builder, Widget& container, Flow flow, const Content& content) {
    container.changeLayout().flow = flow;
    builder.inside(container, content);
}

void Amount::set(const engine::Sprite& sprite, std::string_view amount) {
    icon->setSprite(sprite);
    text->setText(amount);
}

void Chip::set(std::string_view literal, Color color) {
    text->setText(literal);
    skin.fill = color;
}

void Chip::setRank(int rank) {
    constexpr const char* Names[] = {"N", "R", "SR", "SSR"};
    // A rank out of range takes the nearest name: -1 gives N and 7 gives SSR.
    const int index = std::clamp(rank, 0, 3);
    set(Names[index], theme::RankColors[index]);
}

void Chip::setCount(int count) {
    text->setText(std::to_string(count));
    setActive(count > 0);
}

Widget& Builder::sheet(engine::Node& parent, std::string name, Layer layer) {
    Widget& root = parent.spawn<Widget>(std::move(name));
    root.setLayer(layer);
    return root;
}

void Builder::inside(Widget& container, const Content& content) {
    // Each call keeps the outer container in its own local, so nested containers unwind in order.
    Widget* const outer = std::exchange(parent, &container);
    // Calling an empty std::function would throw, and row() or column() without arguments passes
    // one.
    if (content) content();
    parent = outer;
}

Built<ScrollView> Builder::scroll(std::string name) {
    auto list = make<ScrollView>(std::move(name)).grow().stretch().column();
    list->changeLayout().yields = true;
    return list;
}

Built<Widget> Builder::panel(std::string name) {
    auto made = box(std::move(name)).skin(theme::Panel).padding(theme::GapLarge);
    // card(name) and the plate of a frame start from panel and so block input as well.
    made->blocksInput = true;
    return made;
}

Built<Widget> Builder::card(std::string name) {
    constexpr float Y = CardPadding - theme::Card.lipDepth;
    return panel(std::move(name)).skin(theme::Card).padding({CardPadding, Y, CardPadding, CardPadding});
}

Built<Button> Builder::card(std::string name, engine::Action onClick) {
    return pressable(std::move(name), theme::CardButton, std::move(onClick)).padding(CardPadding, CardPadding - 3);
}

Built<Widget> Builder::well(Color ground) {
    return box().skin(theme::Well.filled(ground)).padding(theme::GapSmall);
}

Built<Widget> Builder::bubble(std::string name) {
    // Replaces the vertical padding of 12 and 12 from asBubble with 10 and 14; the sum stays 24.
    return asBubble(*this, box(std::move(name))).padding({14, 10, 14, 14});
}

Built<Button> Builder::bubble(std::string name, engine::Action onClick) {
    auto made = asBubble(*this, pressable(std::move(name), {theme::Bubble, theme::Ink, false}, std::move(onClick)));
    made->passesDrags = true;
    return made.minSize(theme::TapHeight, theme::TapHeight);
}

Built<Text> Builder::text(std::string name, const TextStyle& style) {
    return make<Text>(std::move(name), style);
}

Built<Text> Builder::label(std::string_view key, const TextStyle& style) {
    return text("tmp_" + std::string(key), style).key(key);
}

Built<Image> Builder::image(std::string name, float size) {
    return make<Image>(std::move(name)).size(size, size);
}

Built<Image> Builder::icon(std::string glyph, float size) {
    return image("img_icon", size).icon(std::move(glyph));
}

Built<Amount> Builder::amount(std::string name, const TextStyle& style) {
    // The row gets a copy of the name with a suffix, because the text moves the plain name out
    // afterwards.
    auto made = make<Amount>(name + "_amount").hug().gap(theme::GapTiny + 2);
    return made.row([&] {
        // A text of size 24 gets an icon of 32, rounded from 32.4.
        made->icon = image("img_icon", std::round(style.size * 1.35f));
        made->text = text(std::move(name), style);
    });
}

Built<Amount> Builder::pill(std::string name) {
    auto made = amount(std::move(name), theme::LightBody).skin(theme::Pill).padding({10, 0, 22, 0});
    return made.height(PillHeight).gap(theme::GapSmall);
}

Built<Chip> Builder::chip(std::string name, Color color) {
    return chipWith(*this, std::move(name), theme::Chip.filled(color), theme::LightCaption)
        .padding(theme::GapSmall, 0)
        .height(ChipHeight);
}

Built<Chip> Builder::badge(std::string name) {
    auto made = chipWith(*this, std::move(name), theme::Badge, theme::LightCaption);
    made->text->setText("!");
    // A negative margin pushes the badge outwards: with an anchor x of 1 the offset is (1 - 2) *
    // -9 = 9 units past the right edge.
    return made.padding(theme::GapSmall, 0).minSize(BadgeSize, BadgeSize).at(anchor::TopRight, -9);
}

Built<ProgressBar> Builder::progressBar(std::string name, Color color) {
    auto bar = make<ProgressBar>(name).height(theme::BarHeight).minSize(3 * theme::BarHeight, 0).stretch();
    bar->color = color;
    const TextStyle style = TextStyle{24, theme::White}.outlined(theme::Night.withAlpha(0.75f));
    return bar.padding(theme::GapSmall, 0).stack([&] { bar->label = text(name + "_label", style); });
}

Built<RadialProgress> Builder::radialProgress(std::string name, float size) {
    // A ring of 120 has a padding of 20, which leaves 80 across for the label.
    auto ring = make<RadialProgress>(name).size(size, size).padding(size / 6);
    return ring.stack([&] { ring->label = text(name + "_label", theme::Number); });
}

Built<Spinner> Builder::spinner(float size) {
    return make<Spinner>("spinner").size(size, size);
}

Built<Sunburst> Builder::sunburst(float size, Color color) {
    auto made = make<Sunburst>("sunburst").size(size, size).at(anchor::Center);
    made->color = color;
    return made;
}

Built<Sunburst> Builder::glow(float size, Color color) {
    auto made = sunburst(size, color);
    made->rays = 0;
    return made;
}

Built<Dimmer> Builder::dimmer(std::string name) {
    return make<Dimmer>(std::move(name)).cover();
}

} // namespace ui
