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

// What a boat is known by from above, whatever it carries: the fishing boats' gear or another boat's own.
enum class BoatKind {
    Fishing,
    Motor,      // An outboard engine and a raked windscreen.
    Gondola,    // Curled posts at the bow and stern, and a lantern.
    Sailing,    // A tall mast with a mainsail and a jib.
    Submarine,  // A conning tower with a periscope, dive planes and ballast tanks.
    Trawler,    // Booms swung out either side and a gantry over the net drum.
    Police,     // A light bar and a searchlight.
    Outrigger,  // A float on booms to one side, and a thatched roof.
    Racing,     // A wing on the stern and twin exhausts.
    Hunter,     // A lookout tower, a harpoon on the bow and a fin on the roof.
    Paddle,     // A paddle wheel at the stern and two tall chimneys.
    Hovercraft, // A skirt all round and two fans at the stern.
    Swan,       // A swan's neck and head at the bow and wings at the sides.
    Pirate,     // Two masts with black sails and a flag.
};

// What sets one boat skin apart. Sizes are shares of the first boat's, so 1 changes nothing.
struct BoatLook {
    std::string name; // The skin's name, as it is stored.
    BoatColors colors;
    float beam = 1;  // The hull's width.
    float cabin = 1; // The cabin's length and height.
    BoatKind kind = BoatKind::Fishing;
};

// From stern to bow at size 1.
inline constexpr float boatLength = 14;
// Each boat grows more armed through these; its wreck comes in the same ones.
inline constexpr int boatStages = 3;

// Every boat skin's look, the default first.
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
