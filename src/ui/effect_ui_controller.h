#pragma once

#include "core/currency.h"
#include "engine/assets/sprite.h"
#include "engine/scene/singleton.h"

namespace haulton {

// Flies a reward across the screen, from one widget to another, in unscaled time. On landing it
// switches on `collectEff`, if there is one, and a moment later runs the finish action.
// Each returns false when nothing can fly; the finish action is then not run.
class EffectUIController : public engine::Singleton<EffectUIController> {
public:
    using Node = engine::Node;

    static constexpr auto IfDuplicated = engine::SecondCopy::warned("Duplicated Eff ui controller");
    static constexpr float FlightSeconds = 1, SettleSeconds = 0.4f;

    bool showGetCurrencyEff(CurrencyType type, Node* from, Node* to, Node* collectEff, engine::Action finishAction);
    bool showGetExpEff(Node* from, Node* to, Node* collectEff, engine::Action finishAction);
    // These two fly the picture that `from` shows.
    bool showGetEff(Node* from, Node* to, Node* collectEff, engine::Action finishAction);
    bool showGetFrag(Node* from, Node* to, Node* collectEff, engine::Action finishAction);

    bool doEff(const engine::Sprite& picture, Node* from, Node* to, Node* collectEff, engine::Action finishAction);
};

} // namespace haulton
