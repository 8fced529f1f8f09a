#pragma once

#include "engine/widgets/builder.h"
#include "ui/product_sources.h"

namespace haulton {

// The ways to a good, a button each.
class RedirectList : public engine::Component {
public:
    void build(ui::Builder& b);
    ui::Button& add(const RedirectTarget& target);

private:
    ui::Widget* rows = nullptr;
    engine::Node* go_noSource = nullptr;
};

} // namespace haulton
