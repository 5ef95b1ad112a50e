#pragma once

#include "platform/scene/SceneObject.h"

#include <array>

// One bit for each layer.
using LayerMask = uint32_t;

inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return layer >= 0 && layer < layerCount ? LayerMask{1} << layer : 0;
}

// What meets what. In a new table nothing meets, and rays hit every layer.
class LayerTable {
public:
    static LayerTable EverythingMeets();

    // Holds both ways round.
    LayerTable& Meet(int layer, std::initializer_list<int> others);
    LayerTable& HideFromRays(std::initializer_list<int> layers);

    LayerMask MetBy(int layer) const { return met.at(static_cast<size_t>(layer)); }
    LayerMask HitByRays() const { return hitByRays; }

private:
    std::array<LayerMask, layerCount> met{};
    LayerMask hitByRays = allLayers;
};
