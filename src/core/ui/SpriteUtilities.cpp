/*
 * Builds a sprite over a whole texture, or an empty one when the texture cannot be loaded.
 */
#include "core/ui/SpriteUtilities.h"

#include "core/io/Log.h"
#include "platform/render/Resources.h"

namespace SpriteUtilities {

Sprite CreateSpriteFromResources(const std::string& path) {
    std::shared_ptr<const Texture> texture = Resources::LoadTexture(path);
    if (!texture) {
        Qeld::Log::Warning("Could not find texture at path : " + path);
        return {};
    }
    // Read before the move below empties the pointer.
    const Vec2 size = texture->Size();
    return {.texture = std::move(texture), .region = {{}, size}, .pivot = {0, 0}, .pixelsPerUnit = 100};
}

} // namespace SpriteUtilities
