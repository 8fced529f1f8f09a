#pragma once

#include "engine/scene/node.h"

namespace ui {
class Widget;
}

namespace haulton {

// A container for what floats over the city, behind those made before it. It is hidden with the
// indicators.
engine::Node& addLayerOverCity(std::string name);

// Keeps a floating widget that far above a node of the world.
void pinOver(ui::Widget& widget, engine::Node& target, float height);

} // namespace haulton
