/*
 * Flies a reward picture from one widget to another. The public calls choose a picture and meet in
 * doEff, which checks that there is a picture and a widget at both ends, then gives the flight a
 * sheet of its own on the effects layer. From there the Flight component runs alone: tweens move
 * the reward and its trail, the reward's landing starts a routine, and that routine runs the
 * caller's action and finally destroys the sheet.
 */
#include "ui/effect_ui_controller.h"

#include "engine/scene/engine.h"
#include "engine/scene/tween.h"
#include "engine/widgets/builder.h"
#include "ui/ui_sprite_container.h"

namespace haulton {
namespace {

using enum engine::Ease;

// One is drawn for each axis, which bends the path.
constexpr engine::Ease effCurve[] = {
    InSine,  OutSine,  InOutSine,  InQuad, OutQuad, InOutQuad, InCubic,  OutCubic,   InOutCubic,
    InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc,   OutCirc,    InOutCirc,
    InBack,  OutBack,  InOutBack,  Linear, Flash,   InFlash,   OutFlash, InOutFlash, engine::DefaultEase};

// The copies set off 0.06, 0.12, 0.18 and 0.24 seconds after the reward, so the last one lands
// 0.24 seconds after it. LingerSeconds must outlast that, as well as the fade.
constexpr int TrailLength = 4;
constexpr float TrailLag = 0.06f, FadeSeconds = 1, LingerSeconds = 2;

// The fallback serves when there is no node, no image in it, or an image without a sprite.
engine::Sprite pictureOn(engine::Node* node, const engine::Sprite& otherwise) {
    const ui::Image* image = node ? node->getInChildren<ui::Image>() : nullptr;
    return image && image->getSprite() ? image->getSprite() : otherwise;
}

// One reward on its way, with smaller copies trailing it. It lands where the target is by then, or
// was last seen.
class Flight : public engine::Component {
public:
    // The source's centre is read once and the widget is not kept, so it may vanish during the
    // flight.
    Flight(ui::Widget& from, ui::Widget& to)
        : target(to), start(from.canvasRect().center()), end(to.canvasRect().center()) {}

    void launch(const engine::Sprite& picture, engine::Handle<engine::Node> collectEff, engine::Action finishAction) {
        for (int behind = TrailLength; behind > 0; --behind) {
            // The further behind a copy flies, the smaller it is.
            ui::Image* copy = addCopy(picture, theme::IconMedium - theme::GapTiny * static_cast<float>(behind));
            fly(*copy).delay(TrailLag * static_cast<float>(behind)).onComplete([copy] { copy->setActive(false); });
        }
        ui::Image* reward = addCopy(picture, theme::IconMedium + theme::Gap);
        fly(*reward).onComplete([=, this] {
            if (collectEff) collectEff->setActive(true);
            reward->fadeTo(0, FadeSeconds);
            engine::tweenScale(*this, reward->node(), engine::Vec3(0.5f), EffectUIController::SettleSeconds).unscaled();
            startRoutine(finish(finishAction));
        });
    }

private:
    ui::Image* addCopy(const engine::Sprite& picture, float size) {
        ui::Image* copy = ui::Builder(*node().get<ui::Widget>())
                              .image("img_flying", size)
                              .sprite(picture)
                              .at(ui::anchor::TopLeft, ui::anchor::Center);
        copy->node().position = {start, 0};
        return copy;
    }

    // The tween itself is linear, so share is plain elapsed time and the bending is left to the
    // two axis curves. With InQuad across and Linear down, the picture at half time has gone a
    // quarter of the way across and half of the way down.
    engine::Tween& fly(ui::Image& copy) {
        const auto move = [this, &copy](float share) {
            // The end is read again at each step, so a moving target is followed; once it is gone
            // or inactive, the last centre seen stays in use.
            if (target && target->node().isActive()) end = target->canvasRect().center();
            const engine::Vec2 eased(engine::applyEase(easeX, share), engine::applyEase(easeY, share));
            copy.node().position = {glm::mix(start, end, eased), 0};
        };
        return tween(EffectUIController::FlightSeconds, move).ease(Linear).unscaled();
    }

    // Counted from the landing, the action runs after 0.4 seconds and the sheet goes after 2, when
    // the one-second fade is over.
    engine::Routine finish(engine::Action finishAction) {
        co_await engine::realSeconds(EffectUIController::SettleSeconds);
        if (target) target->node().scale = engine::Vec3(1);
        engine::run(finishAction);
        co_await engine::realSeconds(LingerSeconds - EffectUIController::SettleSeconds);
        node().destroy();
    }

    // A handle, because the target may be destroyed before the reward arrives.
    engine::Handle<ui::Widget> target;
    engine::Vec2 start, end;
    // Drawn once per flight and shared by the reward and its trail, so the copies follow the same
    // path. Two equal curves give a straight line.
    engine::Ease easeX = engine::noise().pick(effCurve), easeY = engine::noise().pick(effCurve);
};

} // namespace

bool EffectUIController::showGetCurrencyEff(CurrencyType type, Node* from, Node* to, Node* collectEff,
                                            engine::Action finishAction) {
    return doEff(UISpriteContainer::Instance->getCurrencyIcon(type), from, to, collectEff, std::move(finishAction));
}

bool EffectUIController::showGetExpEff(Node* from, Node* to, Node* collectEff, engine::Action finishAction) {
    return doEff(UISpriteContainer::Instance->spr_exp, from, to, collectEff, std::move(finishAction));
}

bool EffectUIController::showGetEff(Node* from, Node* to, Node* collectEff, engine::Action finishAction) {
    const auto picture = pictureOn(from, UISpriteContainer::Instance->spr_storage);
    return doEff(picture, from, to, collectEff, std::move(finishAction));
}

bool EffectUIController::showGetFrag(Node* from, Node* to, Node* collectEff, engine::Action finishAction) {
    const auto picture = pictureOn(from, UISpriteContainer::Instance->spr_frag.front());
    return doEff(picture, from, to, collectEff, std::move(finishAction));
}

bool EffectUIController::doEff(const engine::Sprite& picture, Node* from, Node* to, Node* collectEff,
                               engine::Action finishAction) {
    ui::Widget* source = from ? from->get<ui::Widget>() : nullptr;
    ui::Widget* target = to ? to->get<ui::Widget>() : nullptr;
    if (!picture || !source || !target) {
        engine::log::info("Null of Eff, wont show eff");
        return false;
    }
    Node& sheet = ui::Builder::sheet(node(), "flight", ui::Layer::Effects).node();
    sheet.add<Flight>(*source, *target).launch(picture, collectEff, std::move(finishAction));
    return true;
}

} // namespace haulton
