#pragma once

#include "platform/math/Color.h"

// The look that every screen shares. Sizes are layout units of the 1080×1920 canvas; outlines and drops are shares of a
// text's size. Only the main action of a screen wears `mainAction`.
struct Theme {
    Color mainAction = Color::Hex(0xFFB21E);
    Color secondary = Color::Hex(0x35A7E8);
    Color danger = Color::Hex(0xEF5350);
    Color accent = Color::Hex(0x5BD14B); // What is switched on.
    Color panel = Color::Hex(0x24467E);
    Color panelInset = Color::Hex(0x183260); // Wells inside a panel: tracks, boxes.
    Color backdrop = Color::Hex(0x06142E, 0.6f);
    Color text = Color::white;
    Color mutedText = Color::Hex(0xB9CCEA);
    Color outline = Color::Hex(0x0A1A38);
    Color field = Color::Hex(0xF7F3EA);
    Color fieldText = Color::Hex(0x1B2A44);
    Color placeholderText = Color::Hex(0x8993A6);

    float titleSize = 150;
    float headingSize = 84;
    float buttonTextSize = 68;
    float labelSize = 50;
    float smallSize = 40;
    float textOutline = 0.09f;
    float titleDrop = 0.08f;
    // Below this share of its size a text would be hard to read in a small window.
    float minShrink = 0.6f;

    float panelRadius = 48;
    float buttonRadius = 36;
    float padding = 48;
    float spacing = 32;
    float buttonHeight = 156;
    float iconButtonSize = 132;
    float rowHeight = 120;
    // How far a button's face sits above its shadow, and so how far it sinks when pressed.
    float pressDepth = 14;
    // Darkening of the lower half of faces, for a little roundness.
    float faceShade = 0.86f;
};

// What the builders use. Screens that differ set their own fields after building.
inline constexpr Theme mainTheme{};
