#pragma once

#include "engine/widgets/builder.h"

namespace haulton {

struct TutorialProfile;

// The popup of most steps: the guide's message, and a cut-out with a pointing hand that follow the
// step's target. The cut-out is the popup's own button, so the page below never sees a tap. Where
// there is nothing to tap, or the target does not come, a button beside the message moves on.
class TutorialPopup : public engine::Component {
public:
    void build(ui::Builder& b);
    void updateInfo(const TutorialProfile& step);
    // Hands a tap on the cut-out to the target below, when the step lets it through; true while the
    // step wants more of them before it ends.
    bool passTap();

private:
    void lateUpdate() override;
    void buildSpeech(ui::Builder& b);
    void buildPointer(ui::Builder& b);
    void place(bool withHand);

    const TutorialProfile* profile = nullptr;
    ui::Rect target;
    float secondsWithoutTarget = 0;
    int tapsPassed = 0;
    // Where the hand and the speech were put last, kept while they still cover nothing that matters.
    int handSide = -1, speechSpot = -1;
    // The target and the speech's size that they were put for, and how long ago.
    ui::Rect placedOn;
    float placedFor = 0;

    ui::Popup* popup = nullptr;
    ui::Widget *content = nullptr, *speech = nullptr;
    ui::Dimmer* dimmer = nullptr;
    ui::Text* message = nullptr;
    ui::Button *cutOut = nullptr, *next = nullptr;
    ui::Image* hand = nullptr;
};

// The first step's popup: the guide introduces herself, and on a second page the game.
void buildTutorialWelcome(ui::Builder& b, ui::Popup& popup);

} // namespace haulton
