#pragma once

#include "content/models/MeshKit.h"

#include <vector>

class RandomSource;

// The shore that rings an arena, seen from the water: a slope from under the sea up to the land, and what stands on
// the land. Each dressing is a row of this table.
struct CoastLook {
    std::string name;
    // From the waterline outward: where each band of the slope ends, as (distance past the shore, height), and
    // the colour of the band that leads up to it.
    struct Band {
        float reach = 0;
        float height = 0;
        Color color;
    };
    std::vector<Band> slope; // The first band starts under the water at the shore.
    enum class Prop {
        Palm,
        Rock,
        Pine,
        House,
        Hut,
        Lighthouse,
        Blossom,
        WhiteHouse,
        Cypress,
        Parasol,
        DomedHouse,
        Olive,
        Lantern,
        Shrine,
        Dinghy,
        Crates,
    };
    std::vector<Prop> props; // Drawn from at random along the land, each as likely.
    float propsPer100 = 6;   // Props for each 100 units of shore.
    // The life at the water's edge, between `from` and `to` inland: parasols on the sand, lanterns on the rocks.
    struct Strip {
        std::vector<Prop> props;
        float from = 0, to = 0;
        float per100 = 0;
    };
    Strip shore;

    // The slope's height at a distance inland from the water's edge; under the sea ahead of it.
    float HeightAt(float inland) const;
};

// The three dressings: a sunny cove of sand, parasols and palms, an old harbour town behind its busy quay, and red
// cliffs with pines.
std::span<const CoastLook> CoastLooks();

// One stretch of the shore, from `fromDegrees` to `toDegrees` about the origin (clockwise from +z, seen from above),
// with the water's edge at `shoreRadius`. The props are drawn from `seed`, so a stretch looks the same every time.
std::shared_ptr<Mesh> MakeCoastMesh(const CoastLook& look, float shoreRadius, float fromDegrees, float toDegrees,
                                    uint32_t seed);
// One of the props, standing on `at` and drawn from `random`, for any land that wants the same dressing.
void AddCoastProp(Mesh& mesh, CoastLook::Prop prop, RandomSource& random, const Placement& at);
// Plain white: the coast's faces carry their own colours.
std::shared_ptr<Material> MakeCoastMaterial();
