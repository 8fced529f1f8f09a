#pragma once

#include "ui/views/redirect_list.h"

namespace haulton {

// The popup of one stored good. It lists the good's icon, the number owned, and the buttons that
// throw away one, throw away ten and close.
class PopupStorageUIController : public engine::Component {
public:
    void build(ui::Builder& b);

    ui::Text* tmp_title = nullptr;
    RedirectList* t_redirectList = nullptr;

private:
    void takeEvent_popupClosed();
};

} // namespace haulton
