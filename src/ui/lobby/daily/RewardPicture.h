#pragma once

#include <string_view>

class TextWidget;

// The reward configs name their pictures ("icon_coins", "splash_colorswap"); the lobby draws each as a coloured
// glyph of the icon font, the same for the small icon and the splash.
void ShowRewardPicture(TextWidget& picture, std::string_view sprite);
