/*
 * Gathers the looks of the controls as compile-time constants, built on three small aggregates for
 * plates, texts and buttons. The aggregates are filled by position, and their helper methods
 * return changed copies, so one constant can be derived from another without altering it. Later
 * constants use earlier ones, so a colour has to stand above the skins and styles that name it.
 */
#pragma once

#include "engine/base/color.h"

namespace ui {

using engine::Color;

// A rounded plate with a darker lip along its bottom, inside its rectangle.
struct Skin {
    // The order of these fields matters, as the helpers and the constants below list values by
    // position: {Cream, 40, Night.withAlpha(0.3f), 10} gives fill, radius, lip and lip depth.
    // Values left out keep these defaults, with an alpha of 0 for the colours.
    Color fill{0, 0, 0, 0};
    float radius = 0;
    Color lip{0, 0, 0, 0};
    float lipDepth = 0;
    Color border{0, 0, 0, 0};
    float borderWidth = 0;

    constexpr Skin filled(Color with) const { return {with, radius, lip, lipDepth, border, borderWidth}; }
    // Card.bordered(Blue) keeps the white fill, the radius of 28 and the sand lip, and adds a blue
    // border 6 wide.
    constexpr Skin bordered(Color with, float width = 6) const { return {fill, radius, lip, lipDepth, with, width}; }
};

struct TextStyle {
    float size = 34;
    Color color;
    // With an alpha of 0, TextLayout::paint() skips its outline pass.
    Color outline{0, 0, 0, 0};

    constexpr TextStyle colored(Color with) const { return {size, with, outline}; }
    constexpr TextStyle outlined(Color with) const { return {size, color, with}; }
};

struct ButtonStyle {
    Skin skin;
    Color caption;
    // Whether it turns grey while it is disabled.
    bool greys = true;
};

} // namespace ui

// Every colour and measure of the controls. Measures are canvas units.
namespace theme {

using engine::Color;

// TextLayout compares a style's colour with White to choose the red for tagged words, so a
// near-white style gets the red for pale grounds.
inline constexpr Color White{}, Clear{0, 0, 0, 0};
inline constexpr Color Green = Color::hex(0x5cc24a), GreenLip = Color::hex(0x3f9434);
inline constexpr Color Blue = Color::hex(0x3f9be8), BlueLip = Color::hex(0x2b72b3);
inline constexpr Color Orange = Color::hex(0xf7a531), OrangeLip = Color::hex(0xc77a14);
inline constexpr Color Red = Color::hex(0xef5350), RedLip = Color::hex(0xb83a38);
inline constexpr Color Purple = Color::hex(0x9b6be0), PurpleLip = Color::hex(0x7549b5);
inline constexpr Color Grey = Color::hex(0xb5bcc9), GreyLip = Color::hex(0x8d95a5);
inline constexpr Color Sky = Color::hex(0x58c7fa), Gold = Color::hex(0xffd54a);
inline constexpr Color Cream = Color::hex(0xfff4dd), Ivory = Color::hex(0xfffaf0), Sand = Color::hex(0xead9b5);
inline constexpr Color Ink = Color::hex(0x33415c), Muted = Color::hex(0x7d879c), Night = Color::hex(0x22304a);
inline constexpr Color Dim = Color::hex(0x1b2440, 0.55f);
// Pale grounds for wells and bubbles.
inline constexpr Color PaleGrey = Color::hex(0xe9ecf3), PaleBlue = Color::hex(0xd9ecfc);
inline constexpr Color PalePurple = Color::hex(0xecdffa), PaleGold = Color::hex(0xffecbd);
inline constexpr Color PaleGreen = Color::hex(0xdcf5d3), PaleRed = Color::hex(0xfde0de);
// N, R, SR, SSR.
inline constexpr Color RankColors[] = {GreyLip, Blue, Purple, Orange};
// In step with RankColors, so that one index picks a pair: 2 gives Purple and PalePurple.
inline constexpr Color RankGrounds[] = {PaleGrey, PaleBlue, PalePurple, PaleGold};

inline constexpr float GapTiny = 6, GapSmall = 12, Gap = 20, GapLarge = 32, Margin = 28;
inline constexpr float IconTiny = 36, IconSmall = 48, IconMedium = 76, IconLarge = 128, IconHuge = 200;
inline constexpr float TapHeight = 76, ButtonHeight = 96, ButtonWidth = 230, ButtonWide = 340;
inline constexpr float CardNarrow = 220, CardMedium = 300, CardWide = 400;
inline constexpr float BarHeight = 34, HeaderHeight = 116;
// TextLayout::fit() goes down in steps of 2 and stops here: from 27 it tries 25, 23 and then 22,
// not 21.
inline constexpr float SmallestText = 22;

inline constexpr ui::TextStyle Huge{72, Ink}, Title{48, Ink}, Body{34, Ink}, Number{34, Ink};
inline constexpr ui::TextStyle Caption{26, Ink}, Hint{26, Muted}, Small{22, Muted};
// On dark or coloured ground.
inline constexpr ui::TextStyle LightTitle{48, White}, LightBody{34, White}, LightCaption{26, White};
// Straight over the city or a dimmed screen.
inline constexpr ui::TextStyle Banner{72, White, Night}, Floating{34, White, Night};

inline constexpr float Round = 1000; // a radius that makes a capsule
inline constexpr ui::Skin Panel{Cream, 40, Night.withAlpha(0.3f), 10};
inline constexpr ui::Skin Card{White, 28, Sand, 6};
inline constexpr ui::Skin SelectedCard = Card.bordered(Blue);
inline constexpr ui::Skin Well{PaleGrey, 24};
inline constexpr ui::Skin Pill{Night.withAlpha(0.86f), Round};
inline constexpr ui::Skin Chip{GreyLip, 14};
// The 3 replaces the default border width of 6.
inline constexpr ui::Skin Badge = ui::Skin{Red, Round}.bordered(White, 3);
inline constexpr ui::Skin Bubble{Ivory, 28, Night.withAlpha(0.22f), 5};

// The inner braces are the skin and the next value is the caption's colour. The flag left out at
// the end keeps greys true.
inline constexpr ui::ButtonStyle Go{{Green, 24, GreenLip, 8}, White};
inline constexpr ui::ButtonStyle Primary{{Blue, 24, BlueLip, 8}, White}; // also diamond prices
inline constexpr ui::ButtonStyle Offer{{Orange, 24, OrangeLip, 8}, White};
inline constexpr ui::ButtonStyle Danger{{Red, 24, RedLip, 8}, White};
inline constexpr ui::ButtonStyle Special{{Purple, 24, PurpleLip, 8}, White};
inline constexpr ui::ButtonStyle Disabled{{Grey, 24, GreyLip, 8}, White};
inline constexpr ui::ButtonStyle Plain{{Sand, 24, Color::hex(0xcdb888), 8}, Color::hex(0x75613c)};
inline constexpr ui::ButtonStyle Tile{{Ivory, 26, Color::hex(0xdccaa4), 8}, Ink, false};
inline constexpr ui::ButtonStyle CardButton{Card, Ink, false}, SelectedCardButton{SelectedCard, Ink, false};
inline constexpr ui::ButtonStyle Tab{{Sand, 24}, Color::hex(0x8a7650), false};
// Blue is the third value of the skin, so it colours a lip 6 deep and not a border.
inline constexpr ui::ButtonStyle SelectedTab{{White, 24, Blue, 6}, Ink, false};
inline constexpr ui::ButtonStyle Bare{{}, Ink, false};

} // namespace theme
