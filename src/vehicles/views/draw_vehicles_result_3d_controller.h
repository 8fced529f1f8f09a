#pragma once

#include "engine/scene/singleton.h"

#include <string>

namespace engine {
class Stage;
} // namespace engine

namespace haulton {

class DrawPageAnimationController;
class Turntable;

// The stage of the draw-result page: a box drops, shakes and bursts, and leaves a truck on the
// turntable or an open crate of parts. It is set up when the page is first shown.
class DrawVehiclesResult3DController : public engine::Singleton<DrawVehiclesResult3DController> {
public:
    static constexpr engine::SecondCopy IfDuplicated{"Duplicated Draw Vehicles result 3D controller",
                                                     engine::log::Level::Warning};
    static inline engine::Event<> OnFinishedDrawAnimation;

    engine::Stage& stage();
    // Either way the stage is left empty.
    void enablePage(bool on);
    // Stops the opening where it is, so that no cue follows.
    void pause();

    // The animation's cues.
    void showOpenVfx();
    void playOpenSFX();
    void showSmoke();
    void showGetRewardVfx();
    void showResult();
    void finishAnimation();

private:
    void onCreate() override;
    void setUp();
    void onStartedPage() { enablePage(true); }
    void onOpenedPage(bool open);
    // The model of the box that the page's result comes in; empty without a result.
    std::string genBoxModel() const;

    engine::Node *go_root = nullptr, *t_boxPosition = nullptr;
    engine::Node *go_openVfx = nullptr, *go_smokeVfx = nullptr, *go_getRewardVfx = nullptr;
    DrawPageAnimationController* animator = nullptr;
    Turntable* turntable = nullptr;
    engine::Handle<engine::Node> go_boxModel;
};

} // namespace haulton
