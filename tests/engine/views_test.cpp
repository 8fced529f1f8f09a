/*
 * Tests popups, the curtain and the navigation graph as a player would meet them, through taps,
 * waiting and events. Views report their showing and hiding into one list of notes, and the tests
 * compare that list as a whole, so a missing, repeated or misplaced event fails. The fixture
 * registers three popups that differ by name and button, and the database builds them on request.
 */
#include "engine/widgets/curtain.h"
#include "engine/widgets/navigation_graph.h"
#include "engine/world3d/camera.h"
#include "support/widget_test.h"

namespace {

using Names = std::vector<std::string>;

class Views : public WidgetTest {
protected:
    Views() {
        // The builder below keeps its own copy of the name, because it runs long after this loop
        // variable is gone.
        for (const std::string name : {"first", "second", "third"})
            database.add(name, [name](ui::Builder& inner, ui::Popup& popup) {
                inner.frame({}, [&] { popup.buttons = {inner.button("btn_" + name, theme::Go)}; });
            });
    }

    engine::Action note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    // Subscribes for the root rather than the view, and copies the name, so the notes do not
    // depend on the view's lifetime.
    void watch(ui::View& view) {
        const std::string name = view.node().name;
        view.OnShowStarted.subscribe(&root(), note(name + " showing"));
        view.OnShowFinished.subscribe(&root(), note(name + " shown"));
        view.OnHideStarted.subscribe(&root(), note(name + " hiding"));
        view.OnHidden.subscribe(&root(), note(name + " hidden"));
    }

    ui::PopupDatabase& database = root().spawn<ui::PopupDatabase>("popups");
    Names notes;
};

TEST_F(Views, APopupCoversWhatIsBehindAndTakesNoClickOnceItHides) {
    b.button("btn_hud", theme::Go, note("hud")).at(ui::anchor::TopLeft);
    EXPECT_EQ(database.get("unknown"), nullptr);
    // A handle, because the popup is destroyed once hidden; the test later asks it whether that
    // has happened.
    const engine::Handle<ui::Popup> popup = database.get("first");
    watch(*popup);
    popup->buttons[0]->onClick([&] {
        notes.push_back("clicked");
        popup->hide();
    });
    popup->show();
    // Aimed at the button in the top left corner. No "hud" appears in the notes, so the popup
    // shields what is behind it as soon as it starts to show.
    tap({20, 20});
    wait(0.3);
    EXPECT_EQ(reachableButtons(), Names{"btn_first"});
    tap(popup->buttons[0]);
    // The first tap has started the hiding, so this one must find nothing to click: "clicked" is
    // noted once.
    tap(popup->buttons[0]);
    wait(0.3);
    EXPECT_EQ(notes, (Names{"first showing", "first shown", "clicked", "first hiding", "first hidden"}));
    EXPECT_FALSE(popup);
    EXPECT_EQ(reachableButtons(), Names{"btn_hud"});
}

TEST_F(Views, OnlyTheBackdropHidesAPopupThatAllowsIt) {
    ui::Popup& popup = *database.get("first");
    popup.hideOnBackdropClick = true;
    popup.show(true);
    // 50 pixels inside the corner of the popup's body, so the tap does not count as one on the
    // backdrop.
    tap(popup.body->pixelRect().origin + 50.f);
    EXPECT_TRUE(popup.isShown());
    tap({20, 20});
    EXPECT_FALSE(popup.isShown());
}

TEST_F(Views, TheQueueShowsOnePopupAtATimeAndSurvivesThoseThatLeaveIt) {
    // "first" is asked for twice and yields two separate popups, which lets the queue end on a
    // second one of that name.
    const std::array popups{database.get("first"), database.get("second"), database.get("third"),
                            database.get("first")};
    for (ui::Popup* popup : popups) popup->enqueue();
    watch(*popups[1]);
    EXPECT_EQ(ui::inspect().popups, Names{"first"});
    // Still waiting in the queue, it reports hiding and hidden at once without ever having shown,
    // and its turn is skipped: "third" follows "first".
    popups[1]->hide();
    EXPECT_EQ(notes, (Names{"second hiding", "second hidden"}));
    popups[0]->hide();
    wait(0.3);
    EXPECT_EQ(ui::inspect().popups, Names{"third"});
    // Destroyed without hide(), which must free the queue just the same.
    popups[2]->node().destroy();
    frames(1);
    EXPECT_EQ(ui::inspect().popups, Names{"first"});
}

TEST_F(Views, AViewShownAgainWhileItHidesStays) {
    ui::Popup& popup = *database.get("first");
    popup.show(true);
    watch(popup);
    popup.hide();
    frames(2);
    // Comes while the hiding is under way and overrides it, so "first hidden" is never noted and
    // the button stays within reach.
    popup.show();
    wait(1);
    EXPECT_EQ(notes, (Names{"first hiding", "first showing", "first shown"}));
    EXPECT_EQ(reachableButtons(), Names{"btn_first"});
}

struct Backdrop : engine::Component {
    void build(ui::Builder& b) { b.box().cover(); }
};

TEST_F(Views, ACurtainHidesTheWorldUntilWhatIsBehindItIsBuilt) {
    engine::Camera& camera = root().spawn<engine::Camera>("camera");
    ui::Curtain& curtain =
        ui::View::create<ui::Curtain>(root().spawn<Backdrop>("backdrop"), "curtain", ui::Layer::Pages);
    watch(curtain);
    curtain.show();
    EXPECT_FALSE(camera.covered) << "covered while the world could still be seen";
    wait(1);
    EXPECT_TRUE(camera.covered);

    // As the renderer leaves it.
    camera.unbuilt = 3;
    // With 3 things unbuilt the curtain stays down and keeps the camera covered; the request to
    // hide is merely remembered.
    curtain.hide();
    wait(0.5);
    EXPECT_TRUE(curtain.isShown() && camera.covered) << "rose before the world was built";
    // Withdraws the remembered request, so the curtain stays although nothing is left to build.
    // Neither the request nor its withdrawal is noted, as the list at the end shows.
    curtain.show();
    camera.unbuilt = 0;
    wait(0.5);
    EXPECT_TRUE(curtain.isShown() && camera.covered) << "rose though shown again";

    curtain.hide();
    wait(1);
    EXPECT_FALSE(curtain.isShown() || camera.covered);
    EXPECT_EQ(notes, (Names{"curtain showing", "curtain shown", "curtain hiding", "curtain hidden"}));
}

TEST_F(Views, TheGraphFollowsEventsInOrderAndBuildsAViewWhenItIsFirstShown) {
    auto& page = ui::View::create(root(), "page", ui::Layer::Pages, [this](ui::Builder&) { notes.push_back("built"); });
    auto& graph = root().spawn<ui::NavigationGraph>("graph");
    graph.state("Main").onExit(note("left main"));
    graph.state("Page").shows("page").onEnter(note("entered page")).on("close", ui::NavigationGraph::Back);
    // Sends an event from inside an enter handler. The graph must finish entering first, so
    // "entered detour" comes before "opening".
    graph.state("Detour").onEnter([] { ui::sendEvent("open"); }).onEnter(note("entered detour"));
    graph.fromAnywhere("open", "Page", note("opening"));
    graph.goTo("Main");
    // "Main" has no transition for this event, so it is ignored and leaves no note.
    ui::sendEvent("close");
    EXPECT_EQ(notes, Names{});

    ui::sendEvent("open");
    EXPECT_TRUE(page.isShown());
    ui::sendEvent("close");
    EXPECT_EQ(graph.current(), "Main");
    EXPECT_FALSE(page.isShown());
    graph.goTo("Detour");
    // The second visit to the page lacks "built": the view made for the first is used again.
    EXPECT_EQ(notes, (Names{"left main", "opening", "built", "entered page", "left main", "entered detour", "opening",
                            "entered page"}));
}

} // namespace
