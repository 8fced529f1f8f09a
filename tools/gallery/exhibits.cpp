/*
 * Builds six sample screens out of fixed words, numbers and pictures, so that the widgets can be
 * looked at without a game behind them. Each screen is a function that adds its widgets to the
 * Builder it is given, and exhibits lists these functions by name for the caller to run. Smaller
 * functions are shared: the wallet appears in the hud and on the full page, the pictures are a
 * part of the controls, and the spotlight lies over a whole hud.
 */
#include "exhibits.h"

#include "engine/widgets/builder.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/stage.h"

namespace {

using engine::Sprite;
using namespace ui::anchor;

// What a tap calls where a widget wants something to call: it has no effect.
void nothing() {}

// Adds three pills without a container, so the caller decides how they are laid out.
void wallet(ui::Builder& b) {
    b.pill("tmp_keys")->set({"🔑"}, "340");
    b.pill("tmp_coins")->set({"🪙"}, "2480");
    b.pill("tmp_diamonds")->set({"💎"}, "36");
}

void hud(ui::Builder& b) {
    b.row([&] {
         wallet(b);
         b.tile("btn_settings", "⚙", "", nothing);
     }).at(TopRight, theme::Margin);
    b.row([&] {
         b.button("btn_level", theme::Primary).text("7").minSize(0, 0).width(theme::ButtonHeight);
         // Partly filled, at about 62 percent, so that both the filled and the empty stretch can
         // be seen.
         b.progressBar("progress_exp", theme::Sky).hug().width(theme::CardNarrow)->setCount(84, 136);
     }).at(TopLeft, theme::Margin);
    b.row([&] {
         b.tile("btn_factory", "🏭", "factory", nothing);
         b.tile("btn_storage", "📦", "storage", nothing);
         b.tile("btn_garage", "🚚", "garage", nothing);
         // The badge is built inside the tile and so belongs to it, not to the row.
         b.tile("btn_shop", "🛒", "shop", nothing).with([&] { b.badge("tmp_news")->setCount(2); });
     }).at(BottomRight, theme::Margin);
    b.bubble("btn_bakery", nothing).at({0.3f, 0.36f}, Bottom).with([&] {
        b.icon("🍞", theme::IconMedium);
        b.progressBar("progress")->setCount(15, 30);
    });
    // Has no callback, unlike the bakery's, which shows the bubble's other form.
    b.bubble("farm").at({0.6f, 0.4f}, Bottom).with([&] {
        b.icon("🌾", theme::IconMedium);
        b.text("tmp_name", theme::Caption).text("Wheat");
    });
    // The tags colour the 8 alone; the rest keeps the banner's own colour.
    b.text("tmp_banner", theme::Banner).text("Level <#FFD54A>8</color>!").at(Center);
}

void sidePanel(ui::Builder& b) {
    // One card for each rank, varied by the number: 1 and 3 show the bakery, 0 and 2 the truck,
    // and rank 2 has its button disabled. The rank is also an index into RankGrounds, so it must
    // stay within that table.
    const auto row = [&](int rank) {
        b.card().row([&] {
            b.well(theme::RankGrounds[rank]).padding(0).stack([&] {
                b.image("img_model", theme::IconLarge).sprite(Sprite::ofModel(rank % 2 ? "Bakery" : "truck_pickup"));
            });
            b.column([&] {
                 b.row([&] {
                      b.text("tmp_name").text("Fresh Runner");
                      b.chip("tmp_rank")->setRank(rank);
                  }).gap(theme::GapSmall);
                 b.text("tmp_state", theme::Hint).text("Collecting wheat");
             })
                .grow()
                .left()
                .gap(0);
            b.button("btn_send", theme::Go).key("go")->setEnabled(rank != 2);
        });
    };
    b.frame({.size = ui::FrameSize::Side, .title = "factory", .onClose = nothing}, [&] {
        b.tabs([&] {
            b.tab("btn_rewards", "rewards", nothing);
            b.tab("btn_upgrade", "upgrade", nothing).with([&] { b.badge("tmp_new"); });
        });
        b.card().row([&] {
            b.icon("🍞", theme::IconLarge);
            b.column([&] {
                 b.row([&] {
                     b.text("tmp_name").text("Bread").grow();
                     b.text("tmp_stock", theme::Hint).text("In storage: 22");
                 });
                 b.progressBar("progress")->setCount(15, 30);
                 b.row([&] {
                      b.amount("tmp_exp")->set({"⭐"}, "18");
                      b.amount("tmp_coins")->set({"🪙"}, "38");
                      b.text("tmp_trip", theme::Hint).text("⏱ 45s a trip");
                  }).gap(theme::GapLarge);
             })
                .grow()
                .gap(theme::GapSmall);
        });
        b.scroll("list").column([&] {
            // Four cards, ranks 0 to 3, go into the scrolling list, while the tabs and the card
            // above stay outside it.
            for (int rank = 0; rank < 4; ++rank) row(rank);
        });
    });
}

void fullPage(ui::Builder& b) {
    // price is the picture of the currency, not a sum: all four offers cost 400 of something
    // different.
    const auto offer = [&](int rank, const char* glyph, const ui::ButtonStyle& style, const char* price) {
        b.card().column([&] {
            b.text("tmp_name").text("Parts crate");
            b.well(theme::RankGrounds[rank]).grow().stack([&] { b.icon(glyph, theme::IconHuge); });
            b.text("tmp_amount", theme::Hint).text("x20");
            b.button("btn_buy", style).icon(price).text("400");
        });
    };
    // The extras are a callback too, through which the frame takes in the wallet.
    b.frame({.size = ui::FrameSize::Full, .title = "shop", .onClose = nothing, .extras = [&] { wallet(b); }}, [&] {
        b.tabs([&] {
            b.tab("btn_free", "free", nothing).icon("📅");
            b.tab("btn_garage", "garage", nothing).icon("🚚");
            b.tab("btn_rewards", "rewards", nothing).icon("💎");
        });
        // Four columns for four offers make a single row, in which rank, picture, button style and
        // currency all differ from card to card.
        b.grid(4,
               [&] {
                   offer(0, "🔩", theme::Go, "🪙");
                   offer(1, "⚙", theme::Offer, "🎬");
                   offer(2, "🧰", theme::Special, "🔑");
                   offer(3, "🎁", theme::Primary, "💎");
               })
            .grow()
            .tall();
        b.text("tmp_renewal", theme::Hint).text("New products in 7h 12m 40s");
    });
}

// Goes through the ways to fill an image: a tinted glyph, a glyph with a badge, a greyed icon, raw
// pixels and a stage with a model. The spinner and the ring come last.
void pictures(ui::Builder& b) {
    b.image("img_tinted").sprite({.glyph = "🥤", .tint = theme::Orange});
    b.image("img_badged").sprite({.glyph = "🌭", .badge = "🐷"});
    b.image("img_greyed").icon("🍎")->greyed = true;
    const std::uint8_t checks[] = {255, 90, 90, 255, 255, 220, 90, 255, 90, 200, 90, 255, 90, 150, 255, 255};
    // Size and data have to agree: 2 x 2 pixels of four bytes each take the 16 bytes above.
    b.image("img_pixels").skin(theme::Well)->setPixels({2, 2}, checks);
    // The stage is spawned below the container's node, so it belongs to this screen. It has to
    // exist, model included, before the image that shows it is given a reference to it.
    auto& stage = b.container().node().spawn<engine::Stage>("stage");
    stage.node().spawn<engine::MeshRenderer>("model", "truck_pickup").node().scale = engine::Vec3(0.7f);
    b.image("img_stage", theme::IconHuge).skin(theme::Well)->setStage(stage);
    b.spinner();
    // Kept in a variable because two things are set on it, the value and the text of its label.
    auto ring = b.radialProgress("progress");
    ring->setValue(0.65f);
    ring->label->setText("5");
}

void controls(ui::Builder& b) {
    b.frame({.size = ui::FrameSize::WideDialog, .title = "settings", .onClose = nothing}, [&] {
        b.card().row([&] {
            b.icon("🎵");
            b.slider("slider_music").grow()->setValue(0.6f);
            b.toggle("toggle_on")->setOn(true);
            b.toggle("toggle_off");
            b.iconButton("btn_info", "🔍", theme::Primary, nothing);
        });
        b.card().row([&] { pictures(b); }).center().gap(theme::GapLarge);
        b.row([&] {
            b.text("tmp_long")
                .text("Text wraps, takes <#EF5350>colours</color> and 🚚 icons, and follows the language.")
                .wrap()
                .grow();
            // Has no blanks, so it can wrap only between characters.
            b.text("tmp_chinese").text("把货物送到城里的每一家商店，赚取金币，再升级你的仓库。").wrap().grow();
            // Has a fixed width and no wrap, so a text too long for it has to become smaller.
            b.text("tmp_shrunk").text("It shrinks to fit its box").width(theme::CardMedium);
        });
        b.scroll("strip").row([&] {
            // The six buttons share one name and one label and differ in style alone.
            for (const auto& style :
                 {theme::Go, theme::Primary, theme::Offer, theme::Danger, theme::Plain, theme::Special})
                b.button("btn_style", style).key("claim");
        });
    });
}

void dialog(ui::Builder& b) {
    // Gives neither a size nor a way to close, so the frame's defaults show here.
    b.frame({.title = "success"}, [&] {
        b.stack([&] {
            // Twice as large as the icon in the same stack, so that it is seen all around it.
            b.sunburst(2 * theme::IconHuge);
            b.icon("💎", theme::IconHuge);
        });
        b.label("noAds").wrap();
        b.pill("tmp_amount")->set({"🪙"}, "<#FF6060>120</color>/400");
        b.row([&] {
             b.button("btn_cancel", theme::Plain).key("cancel");
             b.button("btn_claim", theme::Go).key("claim");
         }).center();
    });
}

void spotlight(ui::Builder& b) {
    hud(b);
    // The hud has to be built first: the cut-out is found by the name of a button that hud adds,
    // and the result is dereferenced without a test. Renaming btn_garage there means renaming it
    // here.
    b.dimmer()->cutOut(*b.container().node().findNode("btn_garage")->get<ui::Widget>());
}

} // namespace

const std::map<std::string, void (*)(ui::Builder&)>& exhibits() {
    // Made on the first call and kept until the program ends, so the reference stays valid. A map
    // goes through its names in alphabetical order, from "controls" to "spotlight", whatever the
    // order here. The caller also uses the names for files.
    static const std::map<std::string, void (*)(ui::Builder&)> all{{"hud", hud},       {"side", sidePanel},
                                                                   {"page", fullPage}, {"controls", controls},
                                                                   {"dialog", dialog}, {"spotlight", spotlight}};
    return all;
}
