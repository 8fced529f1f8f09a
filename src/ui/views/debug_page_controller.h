#pragma once

#include "core/currency.h"
#include "economy/fragment.h"
#include "engine/widgets/builder.h"

namespace haulton {

class LocalizationFinder;
class ScreenCaptureController;

// The developers' page of gifts and tools, made only in the development environment. Everything is granted in
// the usual way, so it is saved and announced.
class DebugPageController : public engine::Component {
public:
    void build(ui::Builder& b);

private:
    void onCreate() override;
    void buildTools(ui::Builder& b);
    void ui_clicked_capture();
    static void ui_clicked_currency(CurrencyAmount gift);
    static void ui_clicked_frag(FragmentRank rank);
    static void ui_clicked_levelup();
    static void u_clicked_bgm(const std::string& name);

    LocalizationFinder* finder = nullptr;
    ScreenCaptureController* camera = nullptr;
};

} // namespace haulton
