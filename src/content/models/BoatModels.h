#pragma once

#include "content/models/MeshKit.h"

// The palette entries that a boat's faces name. The metal of its guns keeps its own colour.
enum class BoatTone : uint8_t { Hull = 1, Trim, Cabin, Roof, Deck, Bottom };

struct BoatColors {
    Color hull;
    Color trim; // The stripe along the hull and the inside of the rail.
    Color cabin, roof, deck;
    Color bottom; // Below the waterline.

    Palette ToPalette() const;
};

// What sets one boat skin apart. Sizes are shares of the first boat's, so 1 changes nothing.
struct BoatLook {
    std::string name; // The skin's name, as it is stored.
    BoatColors colors;
    float beam = 1;  // The hull's width.
    float cabin = 1; // The cabin's length and height.
};

// From stern to bow at size 1.
inline constexpr float boatLength = 14;
// Each boat grows more armed through these; its wreck comes in the same ones.
inline constexpr int boatStages = 3;

// Every boat skin that has been drawn so far, the default first.
std::span<const BoatLook> BoatLooks();
// Throws for a name that no row has.
const BoatLook& BoatLookNamed(std::string_view name);

// The boat heads toward +z and floats with its waterline on y = 0.
struct BoatModel {
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> muzzles; // The ends of its gun barrels, the main one first.
    Vec3 crewSpot;             // Where the fisherman stands on deck.
};
// `stage` runs from 0 to boatStages - 1; the muzzles and the guns multiply with it.
BoatModel MakeBoatModel(const BoatLook& look, int stage);
// The boat of that stage, broken in two and sinking, its paint scorched.
std::shared_ptr<Mesh> MakeWreckMesh(const BoatLook& look, int stage);
// The look's own colours; its wreck wears them too.
std::shared_ptr<Material> MakeBoatMaterial(const BoatLook& look);
