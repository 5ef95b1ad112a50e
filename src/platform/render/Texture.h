#pragma once

#include "platform/base/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

#include <filesystem>
#include <memory>
#include <span>

// A colour as the graphics driver takes it. Alpha is not premultiplied.
struct Pixel {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Pixel() = default;
    constexpr Pixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Pixel(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;

    static constexpr uint8_t Byte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255.999f); }
};

// An image in main memory, shared by whatever shows it. The renderer takes its copy when it first draws it, and
// again after a change. Row 0 is the bottom one, and texture coordinates run from (0, 0) there to (1, 1).
class Texture final : public Tracked {
public:
    // These two count from the first draw on.
    bool repeats = false;
    bool hasMipmaps = false; // For what is seen much smaller than it is. Slower to draw and to change.

    Texture(int width, int height, Pixel fill = {255, 255, 255, 0});
    // `paint` is asked for the middle of each pixel, in texture coordinates.
    static std::shared_ptr<Texture> Painted(int width, int height, const std::function<Color(Vec2)>& paint);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    Pixel At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
    std::span<const Pixel> Pixels() const { return pixels; }
    // To be filled at once: asking is what marks the row as changed.
    std::span<Pixel> EditRow(int y);

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    // Throws when the file cannot be read or is no picture.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);

private:
    friend class GpuStore;

    int width, height;
    std::vector<Pixel> pixels;
    mutable int firstChangedRow = 0, endOfChangedRows = 0;
};
