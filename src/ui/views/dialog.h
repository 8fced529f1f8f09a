#pragma once

#include "engine/widgets/builder.h"

// What small popups are made of.
namespace haulton::dialog {

// A frame whose close button does nothing yet: whoever fills the popup gives it its action.
ui::Frame closable(ui::Builder& b, std::string_view title, const ui::Content& content);

// Centred, over as many lines as it takes.
ui::Built<ui::Text> message(ui::Builder& b, std::string_view key = {});

// A large icon on a pale ground.
ui::Built<ui::Image> showcase(ui::Builder& b, engine::Color ground = theme::PaleBlue);

// A large icon before turning rays, which springs up when the popup appears.
ui::Built<ui::Image> prize(ui::Builder& b, const ui::Content& over = {});

// The row of buttons at the foot, and one of them.
void buttons(ui::Builder& b, const ui::Content& content);
ui::Built<ui::Button> button(ui::Builder& b, std::string name, const ui::ButtonStyle& style, std::string_view key = {});

// A lone OK, named btn_close.
ui::Button* ok(ui::Builder& b, std::string_view key = "ok");

// Clears the backdrop, which would darken the counters that rewards fly to.
void liftShade(ui::Popup& popup);

} // namespace haulton::dialog
