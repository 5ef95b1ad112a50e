#include "ui/lobby/daily/RewardPicture.h"

#include "platform/widgets/Icons.h"
#include "platform/widgets/TextWidget.h"

#include <array>

namespace {

struct Picture {
    std::string_view kind; // what follows "icon_" or "splash_"
    const char* glyph;
    Color color;
};

const std::array<Picture, 5> pictures = {{
    {"coins", Icons::coins, Color::Hex(0xFFC83D)},
    {"sharkpoints", Icons::star, Color::Hex(0x7FD8FF)},
    {"coinboost", Icons::rocket, Color::Hex(0xFFC83D)},
    {"sharkpointboost", Icons::rocket, Color::Hex(0x7FD8FF)},
    {"colorswap", Icons::brush, Color::Hex(0xFF7FB0)},
}};

} // namespace

void ShowRewardPicture(TextWidget& picture, std::string_view sprite) {
    const size_t cut = sprite.find('_');
    const std::string_view kind = cut == std::string_view::npos ? sprite : sprite.substr(cut + 1);
    for (const Picture& known : pictures)
        if (known.kind == kind) {
            picture.text = known.glyph;
            picture.color = known.color;
            return;
        }
    // A picture that the lobby has no glyph for still shows that something was won.
    picture.text = Icons::gift;
    picture.color = Color::white;
}
