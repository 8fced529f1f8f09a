#pragma once

#include "engine/widgets/widget.h"

namespace ui {

class Builder;

// How a view comes and goes. All fade; this is what its frame does besides.
enum class Entrance { Instant, Fade, Pop, FromRight, FromBottom };

// A named screenful of widgets that is shown and hidden as a whole. It starts hidden, on a node of
// its own, so the controller that owns it goes on running:
//     view = &ui::View::create(*this, "view_storage", ui::Layer::Pages);   // calls build(ui::Builder&)
class View : public Widget {
public:
    using Build = std::function<void(Builder&)>;

    engine::Event<> OnShowStarted, OnShowFinished, OnHideStarted, OnHidden;

    View(Layer onLayer, Build build);

    static View& create(engine::Node& parent, std::string name, Layer layer, Build build);
    // A view of its own kind, as a curtain.
    template <class Kind = View, class Owner> static Kind& create(Owner& owner, std::string name, Layer layer) {
        Kind& view = owner.node().addChild(std::move(name), false).template add<Kind>(layer, [&owner](Builder& b) {
            owner.build(b);
        });
        remember(view);
        return view;
    }
    // Null when no view has that name.
    static View* find(std::string_view name);

    // Builder's frames set both.
    Entrance entrance = Entrance::Fade;
    Widget* body = nullptr;

    // The widgets are made at the first showing. Call this before filling them any earlier.
    void ensureBuilt();
    bool isBuilt() const { return !pendingBuild; }

    virtual void show(bool instantly = false);
    // From here on its controls no longer respond.
    virtual void hide(bool instantly = false);
    // From the start of showing to the start of hiding.
    bool isShown() const { return shown; }

protected:
    void onCreate() override;
    virtual void afterHidden() {}

private:
    static void remember(View& view);
    void change(bool toShown, bool instantly);
    void pose(float to);
    void finishAnimation();

    Layer homeLayer;
    Build pendingBuild;
    engine::Handle<engine::Task> animation;
    float presence = 0;
    bool shown = false;
};

} // namespace ui
