#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

// A fresh copy of an authored popup while PopupUIController fills it. Labels, images and buttons
// are addressed by their place in the popup's lists.
class PopupForm {
public:
    // For a name that the database lacks it logs the warning, and is false.
    PopupForm(std::string_view name, std::string_view warning);

    explicit operator bool() const { return popup != nullptr; }
    ui::Popup& operator*() const { return *popup; }
    ui::Popup* operator->() const { return popup; }

    template <class Filler> Filler* filler() const { return popup->node().get<Filler>(); }
    ui::Text& label(std::size_t index) const { return *popup->labels.at(index); }
    ui::Image& image(std::size_t index) const { return *popup->images.at(index); }
    ui::Button& button(std::size_t index) const { return *popup->buttons.at(index); }

    // Gives the first buttons an action each, after which they close the popup.
    void closesAfter(std::initializer_list<engine::Action> actions) const;
    // Runs the action and then closes the popup, unless that is gone by then.
    engine::Action closing(engine::Action action) const;

    // Both enter it in the open list at once.
    void show() const;
    void enqueue() const;

private:
    ui::Popup* popup;
};

} // namespace haulton
