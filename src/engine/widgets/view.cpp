/*
 * Shows and hides views by driving one number, presence, between 0 and 1 with a tween. show() and
 * hide() lead to change(), which starts the tween; pose() turns each step into opacity and an
 * offset or scale of the body, and finishAnimation() settles the end state. The flag shown flips
 * at the start, so it tells the direction all the way through.
 */
#include "engine/widgets/view.h"

#include "engine/base/run_local.h"
#include "engine/scene/tween.h"
#include "engine/widgets/builder.h"

namespace ui {
namespace {

constexpr float ShowSeconds = 0.22f, HideSeconds = 0.14f;
constexpr float PopFrom = 0.8f, SlideDistance = 160;

// Handles, so that find() can pass over a view that is gone.
engine::RunLocal<std::vector<engine::Handle<View>>> namedViews;

} // namespace

View::View(Layer onLayer, Build build) : homeLayer(onLayer), pendingBuild(std::move(build)) {}

View& View::create(engine::Node& parent, std::string name, Layer layer, Build build) {
    View& view = parent.addChild(std::move(name), false).add<View>(layer, std::move(build));
    remember(view);
    return view;
}

void View::remember(View& view) {
    namedViews->emplace_back(view);
}

View* View::find(std::string_view name) {
    for (const auto& view : *namedViews)
        if (view && view->node().name == name) return view.get();
    return nullptr;
}

void View::onCreate() {
    setLayer(homeLayer);
}

void View::ensureBuilt() {
    Builder builder(*this);
    engine::runOnce(pendingBuild, builder);
}

void View::show(bool instantly) {
    if (shown) return;
    // This comes before change(), because building sets the entrance and the body that the
    // animation reads.
    ensureBuilt();
    // One that is still on its way out comes to the front as well.
    setLayer(*layer());
    change(true, instantly);
}

void View::hide(bool instantly) {
    if (shown) change(false, instantly);
}

void View::change(bool toShown, bool instantly) {
    shown = interactive = toShown;
    instantly = instantly || entrance == Entrance::Instant;
    // Starts from the present pose, so a view hidden at 0.5 goes from 0.5 to 0 without a jump.
    const auto step = [this, from = presence](float t) { pose(glm::mix(from, float(shown), t)); };
    const auto finish = [this] { finishAnimation(); };
    engine::stop(animation);
    engine::Tween& made = tween(toShown ? ShowSeconds : HideSeconds, step);
    animation = made.ease(engine::Ease::Linear).unscaled().onComplete(finish);
    // A hidden view rests posed at 1, so it has to be put back to its presence before it is
    // activated.
    pose(presence);

    // A listener may turn the view round again, which ends this animation.
    const engine::Handle<engine::Tween> own = made;
    if (toShown) setActive(true);
    if (own) (toShown ? OnShowStarted : OnHideStarted)();
    if (own && instantly) own->complete();
}

void View::pose(float to) {
    presence = to;
    // Fully opaque from a presence of 0.625; at 0.25 the alpha is 0.4.
    alpha = std::min(1.f, presence * 1.6f);
    if (!body) return;
    const float away = 1 - engine::applyEase(engine::Ease::OutCubic, presence);
    engine::Node& moved = body->node();
    if (entrance == Entrance::Pop)
        moved.scale = engine::Vec3(glm::mix(PopFrom, 1.f, engine::applyEase(engine::Ease::OutBack, presence)));
    if (entrance == Entrance::FromRight) moved.position.x = away * SlideDistance;
    if (entrance == Entrance::FromBottom) moved.position.y = away * SlideDistance;
}

void View::finishAnimation() {
    if (shown) return OnShowFinished();
    // Hidden, it rests in its place, so that a reward can still aim at one of its widgets.
    pose(1);
    // The pose stays at rest, but the next showing has to start from 0.
    presence = 0;
    setActive(false);
    OnHidden();
    if (!shown) afterHidden();
}

} // namespace ui
