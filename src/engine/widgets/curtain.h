#pragma once

#include "engine/widgets/view.h"

namespace ui {

// A view that hides the whole world while the world changes behind it. Once it is fully shown the
// world is not drawn, and what it holds is built a little each frame; asked to hide, it waits until
// that is done, so that the first frame of the new world is not the work of several.
class Curtain : public View {
public:
    using View::View;

    // One that is waiting to rise stays down.
    void show(bool instantly = false) override;
    void hide(bool instantly = false) override;

private:
    void onCreate() override;
    void onDisable() override;
    void update() override;
    void cover(bool on);

    bool covers = false, rising = false;
    int heldFrames = 0;
};

} // namespace ui
