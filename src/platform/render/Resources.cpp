/*
 * Keeps two stores: sprites by path, made from registered recipes on first load and droppable by
 * path, and shared objects by type and name, which nothing here removes one by one. The built-in
 * white shapes go through the second store, so each is painted on its first request and handed out
 * again afterwards.
 */
#include "platform/render/Resources.h"

#include "platform/base/Resettable.h"
#include "platform/math/Random.h"

#include <map>

namespace {

struct Picture {
    std::function<Sprite()> make;
    Sprite loaded; // Empty until first asked for, and again once released.
};

Resettable<std::map<std::string, Picture, std::less<>>> pictures;
Resettable<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>> shared;

constexpr int shapeSize = 64;

// A white shape with a soft rim of about a pixel, so that it stays smooth when scaled.
std::shared_ptr<Texture> Shape(const std::string& name, const std::function<float(float radius)>& coverage) {
    // Since the name finds the finished texture, `coverage` runs only on the first request; each
    // shape needs a name of its own.
    return Resources::Shared(name, [&] {
        auto texture = Texture::Painted(shapeSize, shapeSize, [&](Vec2 uv) {
            // Runs from 0 at the centre to 1 at the middle of each side and about 1.41 in the
            // corners.
            const float radius = Distance(uv, {0.5f, 0.5f}) * 2;
            return Color::white.WithAlpha(Clamp01(coverage(radius)));
        });
        texture->hasMipmaps = true;
        return texture;
    });
}

} // namespace

namespace Resources {

// Registering a path again replaces its recipe and empties its loaded sprite, so the next load
// uses the new recipe.
void Register(std::string path, std::function<Sprite()> make) {
    (*pictures)[std::move(path)] = {std::move(make), {}};
}

Sprite LoadSprite(const std::string& path) {
    const auto found = pictures->find(path);
    if (found == pictures->end())
        return {};
    Picture& picture = found->second;
    // An empty sprite is the only mark of not being loaded, so a recipe that gives one runs again
    // at every load.
    if (!picture.loaded)
        picture.loaded = picture.make();
    return picture.loaded;
}

std::shared_ptr<const Texture> LoadTexture(const std::string& path) {
    return LoadSprite(path).texture;
}

void Release(const std::string& path) {
    if (const auto found = pictures->find(path); found != pictures->end())
        found->second.loaded = {};
}

// A new key gets a null slot, which Shared fills through this reference; map entries stay put even
// if `make` adds others. The type in the key is what makes Shared's cast back correct.
std::shared_ptr<void>& SharedSlot(std::type_index type, const std::string& name) {
    return (*shared)[{type, name}];
}

std::shared_ptr<Texture> Disc() {
    // One texel in units of radius: 2 / 64 = 0.03125, so coverage is full up to radius 0.96875 and
    // gone at 1.
    constexpr float rim = 2.0f / shapeSize;
    return Shape("Disc", [](float radius) { return (1 - radius) / rim; });
}

std::shared_ptr<Texture> SoftDisc() {
    return Shape("SoftDisc", [](float radius) { return SmoothStep(1 - radius) * SmoothStep(1 - radius); });
}

std::shared_ptr<Texture> Ring() {
    constexpr float rim = 2.0f / shapeSize;
    // The smaller of the outer and inner ramps wins, which leaves full cover from about 0.751 to
    // 0.969.
    return Shape("Ring", [](float radius) { return std::min((1 - radius) / rim, (radius - 0.72f) / rim); });
}

std::shared_ptr<Texture> Foam() {
    return Shared("Foam", [] {
        // Blobs scattered over a repeating strip; more of them, and larger, toward the edges.
        RandomSource random(0xF0A3); // The renderer's own, not the game's.
        constexpr int width = 64, length = 128;
        std::vector<float> cover(static_cast<size_t>(width) * length, 0);
        for (int blob = 0; blob < 260; ++blob) {
            const float across = random.Float() < 0.5f ? random.Float(0, 0.3f) : random.Float(0.7f, 1);
            const float center = random.Float(0, static_cast<float>(length));
            const float edge = std::min(across, 1 - across);
            // Shrinks from full size at a side to 0.34 of it at 0.3 across. It stays within 6
            // texels, so the loops of 8 each way hold a whole blob.
            const float radius = (1 - edge * 2.2f) * random.Float(2.5f, 6);
            for (int row = -8; row <= 8; ++row)
                for (int column = -8; column <= 8; ++column) {
                    const float distance = std::hypot(static_cast<float>(column), static_cast<float>(row));
                    const int x = RoundToInt(across * (width - 1)) + column;
                    // The second remainder mends negative rows: -5 becomes 123. Columns don't
                    // wrap, so blobs are cut off at the sides.
                    const int y = ((RoundToInt(center) + row) % length + length) % length; // Wraps along.
                    if (x >= 0 && x < width && distance < radius)
                        cover[static_cast<size_t>(y) * width + x] += 0.8f * (1 - distance / radius);
                }
        }
        auto texture = std::make_shared<Texture>(width, length);
        for (int y = 0; y < length; ++y) {
            std::span<Pixel> row = texture->EditRow(y);
            for (int x = 0; x < width; ++x) {
                const float across = (static_cast<float>(x) + 0.5f) / width;
                const float haze = 0.25f * SmoothStep(std::abs(across - 0.5f) * 2); // A film between the edges.
                const float value = cover[static_cast<size_t>(y) * width + x];
                row[static_cast<size_t>(x)] = Color::white.WithAlpha(Clamp01(haze + SmoothStep(value * 1.6f)));
            }
        }
        texture->repeats = true;
        texture->hasMipmaps = true;
        return texture;
    });
}

} // namespace Resources
