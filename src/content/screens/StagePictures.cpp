#include "content/screens/StagePictures.h"

#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

enum class Shore { Island, Mediterranean, Japan, Cove };

struct Look {
    Shore shore = Shore::Island;
    bool isNight = false;
};

Look LookOf(std::string_view name) {
    const bool night = name.find("night") != std::string_view::npos;
    if (name.find("mediterranean") != std::string_view::npos)
        return {Shore::Mediterranean, night};
    if (name.find("japan") != std::string_view::npos)
        return {Shore::Japan, night};
    if (name.find("cove") != std::string_view::npos)
        return {Shore::Cove, false};
    return {Shore::Island, night};
}

constexpr int width = 320, height = 200;
constexpr float horizon = 0.42f; // share of the height, from the bottom

float Hash(float x, float y) {
    const float h = std::sin(x * 127.1f + y * 311.7f) * 43758.547f;
    return h - std::floor(h);
}

// Height of the land above the horizon at x, 0 where there is none.
float LandHeight(Shore shore, float x) {
    switch (shore) {
    case Shore::Mediterranean: // a long coast on the left, falling to the sea
        return x < 0.7f ? 0.16f + 0.05f * std::sin(x * 9) - 0.2f * std::max(0.0f, x - 0.45f) : 0;
    case Shore::Japan: // a steep peak on the right
        return std::max(0.0f, 0.3f - 1.3f * std::abs(x - 0.72f)) + (x > 0.45f ? 0.04f : 0);
    case Shore::Cove: // two arms of a small bay
        return std::max(0.0f, 0.12f - 0.5f * std::abs(x - 0.12f)) + std::max(0.0f, 0.1f - 0.5f * std::abs(x - 0.9f));
    case Shore::Island:
        break;
    }
    return std::max(0.0f, 0.2f - 0.9f * std::abs(x - 0.5f) * std::abs(x - 0.5f) * 4);
}

// Houses, domes, gates and trees that stand on the land, or nothing.
std::optional<Color> Building(const Look& look, float x, float y, float ground) {
    const float above = y - horizon;
    const Color window = Color::Hex(0xFFD45A);
    switch (look.shore) {
    case Shore::Mediterranean: {
        const float cell = std::fmod(x, 0.07f);
        if (x > 0.62f || cell > 0.05f)
            return {};
        const float top = ground + 0.05f + 0.02f * Hash(std::floor(x / 0.07f), 1);
        const float centre = x - cell + 0.025f;
        if (above < top && above > ground - 0.02f) {
            if (look.isNight && std::abs(cell - 0.025f) < 0.006f && std::abs(above - top + 0.025f) < 0.008f)
                return window;
            return look.isNight ? Color::Hex(0x8C94B8) : Color::Hex(0xF6F4EE);
        }
        const float dx = (x - centre) / 0.025f, dy = (above - top) / 0.025f;
        if (dy >= 0 && dx * dx + dy * dy < 1 && Hash(std::floor(x / 0.07f), 2) > 0.4f)
            return look.isNight ? Color::Hex(0x1F3C8C) : Color::Hex(0x2F6FE0);
        return {};
    }
    case Shore::Japan: {
        // A red gate standing in the shallows, and blossom on the slope.
        const Color red = look.isNight ? Color::Hex(0x9A2A2A) : Color::Hex(0xE03C2E);
        const float gx = x - 0.22f;
        if (above > -0.02f && above < 0.16f && (std::abs(gx + 0.05f) < 0.008f || std::abs(gx - 0.05f) < 0.008f))
            return red;
        if (std::abs(gx) < 0.08f && (std::abs(above - 0.15f) < 0.012f || std::abs(above - 0.11f) < 0.007f))
            return red;
        if (ground > 0.05f && above < ground && above > ground - 0.05f &&
            Hash(std::floor(x * 90), std::floor(y * 90)) > 0.7f)
            return look.isNight ? Color::Hex(0xB06A9A) : Color::Hex(0xF7A8CF);
        return {};
    }
    case Shore::Island:
    case Shore::Cove: {
        // Palms: a trunk and a round crown.
        const float cell = std::fmod(x + 0.5f, 0.11f) - 0.055f;
        if (ground < 0.06f)
            return {};
        const float crown = ground + 0.05f;
        if (std::abs(cell) < 0.004f && above < crown && above > ground - 0.01f)
            return Color::Hex(0x6B4A2B);
        const float dy = above - crown;
        if (cell * cell + dy * dy * 4 < 0.0009f)
            return look.isNight ? Color::Hex(0x1E4A30) : Color::Hex(0x2FA04A);
        if (look.isNight && std::abs(cell - 0.03f) < 0.005f && std::abs(above - ground + 0.02f) < 0.005f)
            return window;
        return {};
    }
    }
    return {};
}

Color Paint(const Look& look, Vec2 uv) {
    const float x = uv.x, y = uv.y;
    const Color landColor = [&] {
        switch (look.shore) {
        case Shore::Mediterranean:
            return Color::Hex(0xD9B98A);
        case Shore::Japan:
            return Color::Hex(0x3F7A46);
        case Shore::Cove:
            return Color::Hex(0xE8CF8E);
        case Shore::Island:
            break;
        }
        return Color::Hex(0x4FA65A);
    }();
    const Color land = look.isNight ? Lerp(landColor, Color::Hex(0x0D1330), 0.65f) : landColor;
    const float ground = LandHeight(look.shore, x);

    if (y >= horizon) {
        if (const auto building = Building(look, x, y, ground))
            return *building;
        if (y - horizon < ground)
            return land;
        const float t = (y - horizon) / (1 - horizon);
        const Color low = look.isNight ? Color::Hex(0x3A2F6B) : Color::Hex(0xFFE3B0);
        const Color high = look.isNight ? Color::Hex(0x0A1030) : Color::Hex(0x5DB8F0);
        // The sun or the moon, high on the left.
        const float dx = (x - 0.2f) * width / height, dy = y - 0.78f;
        if (dx * dx + dy * dy < 0.006f)
            return look.isNight ? Color::Hex(0xF3F0DA) : Color::Hex(0xFFF4C2);
        if (look.isNight && t > 0.2f && Hash(std::floor(x * width), std::floor(y * height)) > 0.995f)
            return Color::white;
        return Lerp(low, high, t);
    }

    // The sea, darker with depth, with glints in rows, and a fin cutting across it.
    const float depth = (horizon - y) / horizon;
    const Color shallow = look.isNight ? Color::Hex(0x1C3A6E) : Color::Hex(0x2FB7D8);
    const Color deep = look.isNight ? Color::Hex(0x08173A) : Color::Hex(0x14609E);
    const float finX = x - 0.55f, finY = y - 0.16f;
    if (finY > 0 && finY < 0.12f && finX > -0.05f + finY * 0.2f && finX < 0.04f - finY * 0.35f)
        return look.isNight ? Color::Hex(0x4A5670) : Color::Hex(0x5E6B7E);
    if (std::abs(finY) < 0.008f && std::abs(finX) < 0.1f)
        return Color::white.WithAlpha(1);
    const float glint = std::sin(x * 60 + std::floor(y * 28) * 1.7f) * std::sin(y * 180);
    const Color water = Lerp(shallow, deep, depth);
    return glint > 0.93f ? Lerp(water, Color::white, 0.5f) : water;
}

} // namespace

Sprite StagePicture(std::string_view imageName) {
    const Look look = LookOf(imageName);
    return Sprite::Whole(Texture::Painted(width, height, [&look](Vec2 uv) { return Paint(look, uv); }));
}
