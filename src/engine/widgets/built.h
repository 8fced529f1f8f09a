#pragma once

#include "engine/assets/sprite.h"
#include "engine/widgets/widget.h"

namespace ui {

class Builder;

// Declares the children of a container.
using Content = std::function<void()>;

// Gives the container that flow and then the children that the content declares.
void fill(Builder& builder, Widget& container, Flow flow, const Content& content);
void addChildren(Builder& builder, Widget& container, const Content& content);

// What a Builder has just made. Settings chain; the result converts to a pointer or a handle to the
// widget, or to a pointer to its node.
template <class T> class Built {
public:
    Built(Builder& madeBy, Widget& box, T& made) : builder(madeBy), widget(box), target(made) {}

    operator T*() const { return &target; }
    operator engine::Node*() const { return &widget.node(); }
    template <class Base>
    requires std::derived_from<T, Base>
    operator engine::Handle<Base>() const { return &target; }
    T* operator->() const { return &target; }
    T& operator*() const { return target; }

    // Its children. Rows, columns and grids have the theme's gap unless one is set.
    Built& row(const Content& content = {}) { return flowing(Flow::Row, content); }
    Built& column(const Content& content = {}) { return flowing(Flow::Column, content); }
    Built& stack(const Content& content = {}) { return flowing(Flow::Stack, content); }
    Built& grid(int columns, const Content& content = {}) {
        return set(&Layout::columns, columns).flowing(Flow::Grid, content);
    }
    // A grid of as many columns as fit, each at least that wide.
    Built& cells(float width, const Content& content = {}) { return set(&Layout::cellWidth, width).grid(0, content); }
    // More children, such as a badge on a button, in the flow that it has.
    Built& with(const Content& content) {
        addChildren(builder, widget, content);
        return *this;
    }

    // Where its content goes: its children, or the lines of a text.
    Built& left() { return set(&Layout::alignX, Align::Start); }
    Built& right() { return set(&Layout::alignX, Align::End); }
    Built& top() { return set(&Layout::alignY, Align::Start); }
    Built& bottom() { return set(&Layout::alignY, Align::End); }
    Built& middle() { return set(&Layout::alignY, Align::Center); }
    Built& center() { return set(&Layout::alignX, Align::Center).middle(); }
    // Makes the children of a row as high as the row.
    Built& tall() { return set(&Layout::alignY, Align::Stretch); }
    Built& gap(float units) { return set(&Layout::gap, units); }
    Built& padding(float all) { return padding(all, all); }
    Built& padding(float x, float y) { return padding({x, y, x, y}); }
    Built& padding(Insets insets) { return set(&Layout::padding, insets); }

    // Its own size, which is otherwise that of its content.
    Built& size(float x, float y) { return set(&Layout::size, Vec2(x, y)); }
    Built& width(float units) { return size(units, widget.layout().size.y); }
    Built& height(float units) { return size(widget.layout().size.x, units); }
    Built& minSize(float x, float y) { return set(&Layout::minSize, Vec2(x, y)); }
    Built& grow(float share = 1) { return set(&Layout::grow, share); }
    Built& hug() { return set(&Layout::hugs, true).set(&Layout::stretches, false); }
    Built& stretch() { return set(&Layout::stretches, true).set(&Layout::hugs, false); }

    // Out of the flow, at a point of the parent (ui::anchor), that far inside its edges.
    Built& at(Vec2 anchor, float margin = 0) { return at(anchor, anchor, (1.f - 2.f * anchor) * margin); }
    Built& at(Vec2 anchor, Vec2 pivot, Vec2 offset = Vec2(0)) {
        return set(&Layout::floating, Layout::Floating{anchor, pivot, offset});
    }
    // Out of the flow, over the whole parent.
    Built& cover() { return set(&Layout::floating, Layout::Floating{.covers = true}); }

    Built& skin(const Skin& to) {
        widget.skin = to;
        return *this;
    }
    Built& named(std::string name) {
        widget.node().name = std::move(name);
        return *this;
    }
    Built& hidden() {
        widget.setActive(false);
        return *this;
    }

    // For texts and buttons.
    Built& key(std::string_view key) {
        target.setKey(key);
        return *this;
    }
    Built& text(std::string_view literal) {
        target.setText(literal);
        return *this;
    }
    Built& wrap(int maxLines = 0) {
        target.setMaxLines(maxLines);
        return *this;
    }
    // For buttons (Button::setCostly).
    Built& costly() {
        target.setCostly(true);
        return *this;
    }
    // For images, buttons and amounts.
    Built& icon(std::string glyph) { return sprite({.glyph = std::move(glyph)}); }
    Built& sprite(const engine::Sprite& picture) {
        if constexpr (requires { target.setIcon(picture); })
            target.setIcon(picture);
        else if constexpr (requires { target.icon; })
            target.icon->setSprite(picture);
        else
            target.setSprite(picture);
        return *this;
    }

private:
    template <class Field, class Value> Built& set(Field Layout::*field, Value value) {
        widget.changeLayout().*field = value;
        return *this;
    }
    Built& flowing(Flow flow, const Content& content) {
        fill(builder, widget, flow, content);
        return *this;
    }

    Builder& builder;
    Widget& widget;
    T& target;
};

} // namespace ui
