#include "platform/render/Ripples.h"

#include "platform/math/Random.h"

namespace {

constexpr int size = 256;
// Eight texels to a cell of the finest noise that the patches hold, which keeps its curves.
constexpr int patchesSize = 128;

// Smooth noise that repeats every `cells` lattice cells across the texture.
class TilingNoise {
public:
    TilingNoise(RandomSource& random, int cells) : cells(cells) {
        for (int i = 0; i < cells * cells; ++i)
            values.push_back(random.Float());
    }

    float At(Vec2 uv) const {
        const float x = uv.x * static_cast<float>(cells), y = uv.y * static_cast<float>(cells);
        const int x0 = FloorToInt(x), y0 = FloorToInt(y);
        const float fx = SmoothStep(x - static_cast<float>(x0)), fy = SmoothStep(y - static_cast<float>(y0));
        const auto value = [&](int column, int row) {
            return values[static_cast<size_t>(Wrap(row)) * cells + Wrap(column)];
        };
        return Lerp(Lerp(value(x0, y0), value(x0 + 1, y0), fx), Lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), fx), fy);
    }

private:
    int Wrap(int index) const { return ((index % cells) + cells) % cells; }

    int cells;
    std::vector<float> values;
};

// Distance to the nearest edge between cells around scattered points, which repeats like the noise.
class TilingCells {
public:
    TilingCells(RandomSource& random, int cells) : cells(cells) {
        for (int i = 0; i < cells * cells; ++i)
            points.push_back({random.Float(0.1f, 0.9f), random.Float(0.1f, 0.9f)});
    }

    // 1 on an edge, falling to 0 within about a fifth of a cell.
    float EdgeAt(Vec2 uv) const {
        const Vec2 cell{uv.x * static_cast<float>(cells), uv.y * static_cast<float>(cells)};
        const int cx = FloorToInt(cell.x), cy = FloorToInt(cell.y);
        float nearest = 9, second = 9;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = cx + dx, y = cy + dy;
                const Vec2 point = Vec2{static_cast<float>(x), static_cast<float>(y)} +
                                   points[static_cast<size_t>(Wrap(y)) * cells + Wrap(x)];
                const float distance = Distance(cell, point);
                if (distance < nearest) {
                    second = nearest;
                    nearest = distance;
                } else {
                    second = std::min(second, distance);
                }
            }
        return 1 - SmoothStep((second - nearest) / 0.22f);
    }

private:
    int Wrap(int index) const { return ((index % cells) + cells) % cells; }

    int cells;
    std::vector<Vec2> points;
};

} // namespace

SeaPatterns MakeSeaPatterns() {
    RandomSource random(0x5EA5EA); // The renderer's own: the game's random source stays untouched.
    const TilingNoise broad(random, 6), fine(random, 16), tiltX(random, 12), tiltZ(random, 12), tiltFine(random, 32);
    const TilingCells cells(random, 7);
    const auto shading = [&](Vec2 uv) { return 0.62f * broad.At(uv) + 0.38f * fine.At(uv); };
    SeaPatterns patterns;
    patterns.ripples = Texture::Painted(size, size, [&](Vec2 uv) {
        return Color{shading(uv), 0.7f * tiltX.At(uv) + 0.3f * tiltFine.At(uv), cells.EdgeAt(uv),
                     0.7f * tiltZ.At(uv) + 0.3f * tiltFine.At(uv + Vec2{0.37f, 0.61f})};
    });
    patterns.ripples->repeats = true;
    patterns.ripples->hasMipmaps = true;
    patterns.patches = Texture::Painted(patchesSize, patchesSize, [&](Vec2 uv) {
        const float value = shading(uv);
        return Color{value, value, value, 1};
    });
    patterns.patches->repeats = true;
    return patterns;
}
