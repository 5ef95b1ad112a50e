#pragma once

#include "platform/render/Sprite.h"

#include <typeindex>

// What is made once for a game and then shared.
namespace Resources {

// Gives a path the recipe of its picture, which runs when the picture is first loaded.
void Register(std::string path, std::function<Sprite()> make);
// These give nothing for a path that was never registered.
Sprite LoadSprite(const std::string& path);
std::shared_ptr<const Texture> LoadTexture(const std::string& path);
// Lets the picture's memory go once nothing shows it. Loading it again makes it anew.
void Release(const std::string& path);

std::shared_ptr<void>& SharedSlot(std::type_index type, const std::string& name);

// The mesh, material or texture of that name, which `make` gives as a shared_ptr the first time.
template <class Make>
auto Shared(const std::string& name, Make&& make) {
    using Made = typename decltype(make())::element_type;
    std::shared_ptr<void>& slot = SharedSlot(typeid(Made), name);
    if (!slot)
        slot = make();
    return std::static_pointer_cast<Made>(slot);
}

// White shapes that fill their texture.
std::shared_ptr<Texture> Disc();
std::shared_ptr<Texture> SoftDisc();
std::shared_ptr<Texture> Ring();
// Broken white foam for a wake's trail: brightest along both edges, and repeating along its length.
std::shared_ptr<Texture> Foam();

} // namespace Resources
