#pragma once

#include <map>
#include <string>

namespace ui {
class Builder;
}

// Sample screens that between them hold every widget, by name.
const std::map<std::string, void (*)(ui::Builder&)>& exhibits();
