#pragma once

#include "engine/widgets/built.h"
#include "engine/widgets/gauges.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ornaments.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace ui {

enum class FrameSize {
    Full,       // nearly the whole screen, dimming the city
    Side,       // the right half; the city stays in sight
    Dialog,     // in the middle, as high as its content
    WideDialog, // the same, for lists and cards
};

// How much of the canvas's width a side frame takes, its margin included.
float sideFrameWidth();

struct FrameOptions {
    FrameSize size = FrameSize::Dialog;
    std::string_view title; // a key
    engine::Action onClose; // without it there is no btn_close
    Color color = theme::Blue;
    Content extras; // a row in the header, before the close button
};

// The parts of a page or dialog.
struct Frame {
    Widget *panel = nullptr, *header = nullptr, *body = nullptr;
    Text* title = nullptr;
    Button* close = nullptr;
};

// An icon with a text beside it.
class Amount : public Widget {
public:
    Image* icon = nullptr;
    Text* text = nullptr;

    void set(const engine::Sprite& sprite, std::string_view amount);
};

// A short text on a coloured plate.
class Chip : public Widget {
public:
    Text* text = nullptr;

    void set(std::string_view literal, Color color);
    // From 0 for N to 3 for SSR.
    void setRank(int rank);
    // For a badge: hidden at 0.
    void setCount(int count);
};

// Declares widgets, each as the next child of the container being filled; see docs/screens.md.
// Every call returns a Built, which takes more settings and converts to a pointer to the widget or
// to its node.
class Builder {
public:
    explicit Builder(Widget& container) : parent(&container) {}

    // A screenful that is always shown, for what needs no View.
    static Widget& sheet(engine::Node& parent, std::string name, Layer layer);

    // A panel with a header; the content is a column.
    Frame frame(const FrameOptions& options, const Content& content);

    Built<Widget> row(const Content& content = {}) { return box().row(content); }
    Built<Widget> column(const Content& content = {}) { return box().column(content); }
    Built<Widget> stack(const Content& content = {}) { return box().stack(content); }
    Built<Widget> grid(int columns, const Content& content = {}) { return box().grid(columns, content); }
    Built<Widget> box(std::string name = {}) { return make<Widget>(std::move(name)); }
    // Takes the room that is left in a row or column.
    Built<Widget> spacer() { return box().grow(); }
    // Follow with row, column or grid. It takes the room that is left.
    Built<ScrollView> scroll(std::string name);

    Built<Widget> panel(std::string name = {});
    Built<Widget> card(std::string name = {});
    Built<Button> card(std::string name, engine::Action onClick);
    Built<Widget> well(Color ground = theme::PaleGrey);
    // With a tail below it. With an action it is a button that lets drags through to the city.
    Built<Widget> bubble(std::string name);
    Built<Button> bubble(std::string name, engine::Action onClick);

    Built<Text> text(std::string name, const TextStyle& style = theme::Body);
    // A text that shows this key.
    Built<Text> label(std::string_view key, const TextStyle& style = theme::Body);
    // Of size 0, it takes whatever room it is given.
    Built<Image> image(std::string name, float size = theme::IconMedium);
    Built<Image> icon(std::string glyph, float size = theme::IconSmall);
    Built<Amount> amount(std::string name, const TextStyle& style = theme::Number);
    // An amount on a dark capsule. The name is that of its text, here and above.
    Built<Amount> pill(std::string name);
    Built<Chip> chip(std::string name, Color color = theme::GreyLip);
    // A red "!" on the parent's top right corner.
    Built<Chip> badge(std::string name);

    // Follow with key or text, and icon.
    Built<Button> button(std::string name, const ButtonStyle& style, engine::Action onClick = {});
    // A square one with only a glyph.
    Built<Button> iconButton(std::string name, std::string glyph, const ButtonStyle& style, engine::Action onClick);
    // Of the HUD: a glyph, and perhaps a key for a caption under it.
    Built<Button> tile(std::string name, std::string glyph, std::string_view key, engine::Action onClick);
    Built<Button> closeButton(engine::Action onClick);
    // Without a look of its own.
    Built<Button> tapArea(std::string name, engine::Action onClick = {});
    Built<Tabs> tabs(const Content& content);
    Built<Button> tab(std::string name, std::string_view key, engine::Action onClick);

    Built<ProgressBar> progressBar(std::string name, Color color = theme::Green);
    Built<RadialProgress> radialProgress(std::string name, float size = theme::IconLarge);
    Built<Slider> slider(std::string name, std::function<void(float)> onChanged = {});
    Built<Toggle> toggle(std::string name, std::function<void(bool)> onChanged = {});
    Built<Spinner> spinner(float size = theme::IconLarge);
    // These float about the parent's centre, behind what is declared after them.
    Built<Sunburst> sunburst(float size, Color color = theme::Gold);
    Built<Sunburst> glow(float size, Color color = theme::Gold);
    Built<Dimmer> dimmer(std::string name = {});

    // A component with a public build(ui::Builder&), such as a row or a card, on a node of its own.
    template <class Part, class... Args> Built<Part> part(std::string name, Args&&... args) {
        Widget& holder = *box(std::move(name));
        Part& made = holder.node().add<Part>(std::forward<Args>(args)...);
        inside(holder, [&] { made.build(*this); });
        return {*this, holder, made};
    }

    // A widget of any class.
    template <class T, class... Args> Built<T> make(std::string name, Args&&... args) {
        T& made = parent->node().spawn<T>(std::move(name), std::forward<Args>(args)...);
        return {*this, made, made};
    }

    void inside(Widget& container, const Content& content);
    Widget& container() const { return *parent; }
    // The popup being built.
    Popup& popup() const { return *parent->node().getInParents<Popup>(); }

private:
    Built<Button> pressable(std::string name, const ButtonStyle& style, engine::Action onClick);
    void header(Frame& parts, const FrameOptions& options);

    Widget* parent;
};

// Makes rows and cards from a template: a Part with a public build(ui::Builder&).
struct PkUIEngine {
    // Grows the list to the target with new copies under the parent, in order. It never removes or
    // hides one: the caller shows the first ones it fills and hides the rest.
    template <class Part> static void genBtnPool(std::vector<Part*>& list, std::size_t targetAmount, Widget& parent) {
        while (list.size() < targetAmount) list.push_back(Builder(parent).part<Part>("item"));
    }
};

// The rows or cards of a list, made as they are needed and then used again:
//     rows.in(b.scroll("list").column());                                    // in build
//     rows.show(trucks, [](TruckRow& row, const Truck& truck) { row.set(truck); });
template <class Part> class List {
public:
    void in(Widget* container) { holder = container; }

    // Shows that many and hides the rest.
    void resize(std::size_t count) {
        if (count > parts.size()) PkUIEngine::genBtnPool(parts, count, *holder);
        for (; used < count; ++used) parts[used]->setActive(true);
        while (used > count) parts[--used]->setActive(false);
    }
    void clear() { resize(0); }
    // Shows one more.
    Part& add() {
        resize(used + 1);
        return *parts[used - 1];
    }
    template <class Items, class Fill> void show(Items&& items, Fill fill) {
        resize(std::size(items));
        std::size_t index = 0;
        for (auto&& item : items) fill(*parts[index++], item);
    }

    // These see the shown ones only.
    std::size_t size() const { return used; }
    bool empty() const { return used == 0; }
    Part& operator[](std::size_t index) const { return *parts[index]; }
    auto begin() const { return parts.begin(); }
    auto end() const { return parts.begin() + static_cast<std::ptrdiff_t>(used); }

private:
    Widget* holder = nullptr;
    std::vector<Part*> parts;
    std::size_t used = 0;
};

} // namespace ui
