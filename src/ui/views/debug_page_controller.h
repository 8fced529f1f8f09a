#pragma once

#include "core/currency.h"
#include "economy/fragment.h"
#include "engine/widgets/builder.h"

namespace haulton {

// The developers' page of gifts, made only in the development environment. Everything is granted in
// the usual way, so it is saved and announced.
class DebugPageController : public engine::Component {
public:
    void build(ui::Builder& b);

private:
    void onCreate() override;
    static void ui_clicked_currency(CurrencyAmount gift);
    static void ui_clicked_frag(FragmentRank rank);
    static void ui_clicked_levelup();
    static void u_clicked_bgm(const std::string& name);
};

} // namespace haulton
