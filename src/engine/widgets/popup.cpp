/*
 * Queues popups so that they appear one after another, and makes them from builders registered by
 * name. enqueue() shows a popup at once if the queue was empty; otherwise it waits until
 * leaveQueue() takes away the one before it. Hiding and destruction both end in leaveQueue(),
 * which shows the next in line. Calling it again for a popup that has left does nothing.
 */
#include "engine/widgets/popup.h"

#include "engine/widgets/builder.h"

namespace ui {

Popup::Popup(Build build) : View(Layer::Popups, std::move(build)) {
    skin.fill = theme::Dim;
    blocksInput = true;
}

void Popup::onCreate() {
    View::onCreate();
    OnShowFinished.subscribe(this, [this] {
        if (autoHideAfter > 0) callAfter(autoHideAfter, [this] { hide(); });
    });
}

void Popup::enqueue() {
    PopupDatabase::Instance->enqueue(*this);
}

void Popup::hide(bool instantly) {
    // A popup that is showing takes the usual way out. One that still waits has nothing to hide,
    // so its events are raised by hand, and one that is in neither list is left alone.
    if (node().isActiveSelf()) return View::hide(instantly);
    if (!PopupDatabase::Instance->leaveQueue(*this)) return;
    OnHideStarted();
    OnHidden();
    afterHidden();
}

void Popup::onTapped() {
    if (hideOnBackdropClick) hide();
}

void Popup::afterHidden() {
    cancelCalls();
    if (destroyWhenHidden) node().destroy();
    PopupDatabase::Instance->leaveQueue(*this);
}

void Popup::onDestroy() {
    // A popup destroyed without being hidden would otherwise stay at the front and hold up the
    // rest. The database itself may already be gone.
    if (PopupDatabase::Instance) PopupDatabase::Instance->leaveQueue(*this);
}

void PopupDatabase::add(std::string name, Build build) {
    builds[std::move(name)] = std::move(build);
}

Popup* PopupDatabase::get(std::string_view name) {
    const auto found = builds.find(std::string(name));
    if (found == builds.end()) return nullptr;
    // The builder is copied, so a later add() under the same name does not change this popup.
    const auto build = [fill = found->second](Builder& b) { fill(b, b.popup()); };
    Popup& popup = node().addChild(found->first, false).add<Popup>(build);
    popup.ensureBuilt();
    return &popup;
}

std::vector<std::string> PopupDatabase::names() const {
    std::vector<std::string> all;
    for (const auto& entry : builds) all.push_back(entry.first);
    std::ranges::sort(all);
    return all;
}

bool PopupDatabase::isAnyVisible() const {
    return std::ranges::any_of(node().getAllInChildren<Popup>(), [](Popup* popup) { return popup->node().isActive(); });
}

void PopupDatabase::postponeWaiting() {
    if (queue.empty()) return;
    // The front popup stays, as it is the one being shown.
    postponed.insert(postponed.end(), queue.begin() + 1, queue.end());
    queue.resize(1);
}

void PopupDatabase::resumePostponed() {
    // The list is emptied before the loop, and popups destroyed in the meantime are skipped.
    for (const auto& popup : std::exchange(postponed, {}))
        if (popup) enqueue(*popup);
}

void PopupDatabase::enqueue(Popup& popup) {
    if (std::ranges::find(queue, engine::Handle<Popup>(popup)) != queue.end()) return;
    queue.emplace_back(popup);
    if (queue.size() == 1) popup.show();
}

bool PopupDatabase::leaveQueue(Popup& popup) {
    const engine::Handle<Popup> leaving = popup;
    // Must be read before the erasing, which changes the front.
    const bool wasFirst = !queue.empty() && queue.front() == leaving;
    // The sum makes both erasures run, where a logical "or" would skip the second after a hit in
    // the first.
    const bool wasQueued = std::erase(queue, leaving) + std::erase(postponed, leaving) > 0;
    if (wasFirst && !queue.empty() && node().isActive()) queue.front()->show();
    return wasQueued;
}

} // namespace ui
