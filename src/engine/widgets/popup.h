#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/view.h"

#include <deque>
#include <unordered_map>

namespace ui {

class Button;
class Image;
class Text;

// A view over a backdrop that dims and swallows taps. Its skin is that backdrop: a toast clears it
// and sets ignoresInput.
class Popup : public View {
public:
    explicit Popup(Build build);

    // What its build function lists for the code that fills it, in order.
    std::vector<Text*> labels;
    std::vector<Image*> images;
    std::vector<Button*> buttons;

    bool hideOnBackdropClick = false;
    bool destroyWhenHidden = true;
    // Seconds from the end of its show animation until it hides by itself; 0 for never.
    float autoHideAfter = 0;

    // Shows it once every popup that was queued before it is gone.
    void enqueue();
    // One that still waits in the queue leaves it, and reports its hiding all the same.
    void hide(bool instantly = false) override;

private:
    void onCreate() override;
    void onTapped() override;
    void afterHidden() override;
    void onDestroy() override;
};

// Makes popups by name. They live under its node.
//     database.add("uiPopup_notice", [](ui::Builder& b, ui::Popup& popup) { ... });
//     database.add<LevelUpPopup>("uiPopup_levelup");   // a component with build(ui::Builder&)
class PopupDatabase : public engine::Singleton<PopupDatabase> {
public:
    using Build = std::function<void(Builder&, Popup&)>;

    void add(std::string name, Build build);
    // The filler is on the popup's own node: popup->node().get<Filler>(). In its build, b.popup() is
    // the popup.
    template <class Filler> void add(std::string name) {
        add(std::move(name), [](Builder& b, Popup& popup) { popup.node().add<Filler>().build(b); });
    }

    // A fresh copy, built and still hidden; null for an unknown name.
    Popup* get(std::string_view name);
    std::vector<std::string> names() const;
    bool isAnyVisible() const;

    // Sets aside the popups that wait in the queue now; those that are queued later go ahead of them.
    void postponeWaiting();
    void resumePostponed();

private:
    friend class Popup;

    void enqueue(Popup& popup);
    bool leaveQueue(Popup& popup);

    std::unordered_map<std::string, Build> builds;
    std::deque<engine::Handle<Popup>> queue; // the first is the one on screen
    std::vector<engine::Handle<Popup>> postponed;
};

} // namespace ui
