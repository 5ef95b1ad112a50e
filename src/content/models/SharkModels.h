#pragma once

#include "content/models/MeshKit.h"

// The palette entries that a shark's faces name. A colour swap sets these and leaves the eyes, mouth and teeth.
enum class SharkTone : uint8_t { Back = 1, Belly, Fins, Markings };

struct SharkColors {
    Color back, belly, fins;
    Color markings; // Gills and brows.

    Palette ToPalette() const;
};

// What a shark is known by from above, beyond its colours and build.
enum class SharkMark {
    None,
    Hammer,   // A broad flat head with the eyes at its tips.
    Scars,    // Claw marks, a bitten dorsal fin and an eye patch.
    Spots,    // Pale spots all over the back.
    Gills,    // Long gill slits that all but ring the head.
    Horns,    // A bull's horns and a ring through the snout.
    LongTail, // An upper tail lobe as long as the body.
    Blade,    // A long flat snout over the jaws.
    Stripes,  // Dark bands across the back.
    Plating,  // Armour bands and glowing eyes.
    Robot,    // Faceted, with seams, bolts and square lamps for eyes.
    Sleek,    // Smooth, with a dark visor for eyes and nothing else on it.
    Glow,     // Glowing fins and bands.
    Crystals, // Candy crystals along the back.
    Ears,     // Long ears, a round tail and buck teeth.
    Bones,    // Ribs, a skull and hollow eyes.
};

// What sets one shark skin apart. Sizes are shares of the default shark's, so 1 changes nothing.
struct SharkLook {
    std::string name; // The skin's name, as it is stored.
    SharkColors colors;
    float girth = 1; // The body's width.
    float depth = 1; // The body's height.
    float fins = 1;  // The dorsal, side and belly fins.
    float tail = 1;
    float eyes = 1;
    int teeth = 6; // Along each side of the upper jaw; the lower has one fewer.
    SharkMark mark = SharkMark::None;
    float body = 1;  // The body's length: a shorter one leaves room for a longer tail or snout.
    float snout = 0; // How far the body stands back from the snout's tip, for a snout of its own.
};

// From snout to tail tip, before a skin is scaled.
inline constexpr float sharkLength = 1.4f;

// Every shark skin's look, the default first; the device shark has one for each kind of phone.
std::span<const SharkLook> SharkLooks();
// Throws for a name that no row has.
const SharkLook& SharkLookNamed(std::string_view name);

// The shark swims toward +z with its spine on y = 0, its snout at z = sharkLength / 2. Its joints let a renderer beat
// the tail and bend the body about the shoulders, and drop the lower jaw about its hinge.
std::shared_ptr<Mesh> MakeSharkMesh(const SharkLook& look);
// The look's own colours; other materials with other palettes are its colour swaps.
std::shared_ptr<Material> MakeSharkMaterial(const SharkLook& look);
