#pragma once

#include "content/models/MeshKit.h"

// The palette entries that a swimmer's faces name.
enum class SwimmerTone : uint8_t { Skin = 1, Hair, Costume, Ring };

struct SwimmerColors {
    Color skin, hair, costume, ring;

    Palette ToPalette() const;
};

// One kind of swimmer. The kinds differ in colours and size alone, the bigger being worth more.
struct SwimmerLook {
    std::string name;
    SwimmerColors colors;
    float size = 1; // 1 is a grown-up in a swim ring, beside a boat of size 1.
};

// From the feet of the body under the water to the raised hands, at size 1.
inline constexpr float swimmerHeight = 1.4f;

// The kinds, the least worth first.
std::span<const SwimmerLook> SwimmerLooks();
// Throws for a name that no row has.
const SwimmerLook& SwimmerLookNamed(std::string_view name);

// Treading water in a ring at y = 0, facing +z, both arms up and waving.
std::shared_ptr<Mesh> MakeSwimmerMesh(const SwimmerLook& look);
std::shared_ptr<Material> MakeSwimmerMaterial(const SwimmerLook& look);
