#include "platform/render/Resources.h"

#include "platform/base/Resettable.h"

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
    return Resources::Shared(name, [&] {
        auto texture = Texture::Painted(shapeSize, shapeSize, [&](Vec2 uv) {
            const float radius = Distance(uv, {0.5f, 0.5f}) * 2;
            return Color::white.WithAlpha(Clamp01(coverage(radius)));
        });
        texture->hasMipmaps = true;
        return texture;
    });
}

} // namespace

namespace Resources {

void Register(std::string path, std::function<Sprite()> make) {
    (*pictures)[std::move(path)] = {std::move(make), {}};
}

Sprite LoadSprite(const std::string& path) {
    const auto found = pictures->find(path);
    if (found == pictures->end())
        return {};
    Picture& picture = found->second;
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

std::shared_ptr<void>& SharedSlot(std::type_index type, const std::string& name) {
    return (*shared)[{type, name}];
}

std::shared_ptr<Texture> Disc() {
    constexpr float rim = 2.0f / shapeSize;
    return Shape("Disc", [](float radius) { return (1 - radius) / rim; });
}

std::shared_ptr<Texture> SoftDisc() {
    return Shape("SoftDisc", [](float radius) { return SmoothStep(1 - radius) * SmoothStep(1 - radius); });
}

std::shared_ptr<Texture> Ring() {
    constexpr float rim = 2.0f / shapeSize;
    return Shape("Ring", [](float radius) { return std::min((1 - radius) / rim, (radius - 0.72f) / rim); });
}

} // namespace Resources
