#pragma once

#include "ui/views/redirect_list.h"

namespace haulton {

// The popup that tells where a good comes from. It lists the good's icon, that of its category, and
// the close button.
class PopupRedirectUIController : public engine::Component {
public:
    void build(ui::Builder& b);

    ui::Text *tmp_title = nullptr, *tmp_info = nullptr, *tmp_lockedLevel = nullptr;
    engine::Node* go_lockByLevel = nullptr;
    RedirectList* t_redirectList = nullptr;
};

} // namespace haulton
