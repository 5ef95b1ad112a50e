/*
 * Holds the fixed table of boat looks and the ways to reach it: the whole table as a span, one row
 * by its name, and a material made from a row's colours. A caller usually picks a row first and
 * then passes it to MakeBoatMaterial, which turns the named colours into a palette indexed by
 * BoatTone. The table is constant, so the spans and references handed out keep pointing at the
 * same rows. A row that leaves out beam, cabin or kind, as RedFishingBoat does, keeps the defaults
 * of BoatLook for them.
 */
#include "content/models/BoatModels.h"

namespace {

// One row for each boat skin. The four fishing boats differ in colour alone; every other boat is known by its kind.
const std::vector<BoatLook> looks{
    {.name = "RedFishingBoat",
     .colors = {.hull = Color::Hex(0xE03A2E),
                .trim = Color::Hex(0xF7F3EA),
                .cabin = Color::Hex(0xF7F3EA),
                .roof = Color::Hex(0xC92E2A),
                .deck = Color::Hex(0xD7A66A),
                .bottom = Color::Hex(0x7A1F2B)}},
    {.name = "BlueFishingBoat",
     .colors = {.hull = Color::Hex(0x2E7BE0),
                .trim = Color::Hex(0xF7F3EA),
                .cabin = Color::Hex(0xF7F3EA),
                .roof = Color::Hex(0x2A62C0),
                .deck = Color::Hex(0xD7A66A),
                .bottom = Color::Hex(0x1B3A7A)}},
    {.name = "GreenFishingBoat",
     .colors = {.hull = Color::Hex(0x3DB85A),
                .trim = Color::Hex(0xF7F3EA),
                .cabin = Color::Hex(0xF7F3EA),
                .roof = Color::Hex(0x2E9A48),
                .deck = Color::Hex(0xD7A66A),
                .bottom = Color::Hex(0x1F5A30)}},
    {.name = "OrangeFishingBoat",
     .colors = {.hull = Color::Hex(0xF08A24),
                .trim = Color::Hex(0xF7F3EA),
                .cabin = Color::Hex(0xF7F3EA),
                .roof = Color::Hex(0xD8701A),
                .deck = Color::Hex(0xD7A66A),
                .bottom = Color::Hex(0x7A3A14)}},
    {.name = "MotorBoat",
     .colors = {.hull = Color::Hex(0xF4F4F0),
                .trim = Color::Hex(0x2A6AD0),
                .cabin = Color::Hex(0xE8EEF4),
                .roof = Color::Hex(0x2A6AD0),
                .deck = Color::Hex(0xC8A070),
                .bottom = Color::Hex(0x2A3A5A)},
     .beam = 0.9f,
     .cabin = 0.5f,
     .kind = BoatKind::Motor},
    {.name = "MorwenBoat",
     .colors = {.hull = Color::Hex(0x6E3CA0),
                .trim = Color::Hex(0xF2D860),
                .cabin = Color::Hex(0xF4EEF8),
                .roof = Color::Hex(0x5A2E88),
                .deck = Color::Hex(0xC89A64),
                .bottom = Color::Hex(0x2E1A4A)},
     .kind = BoatKind::Gondola},
    {.name = "SailingBoat",
     .colors = {.hull = Color::Hex(0xFAFAF6),
                .trim = Color::Hex(0x1E3A6E),
                .cabin = Color::Hex(0xF2F2EE),
                .roof = Color::Hex(0x1E3A6E),
                .deck = Color::Hex(0xD8B080),
                .bottom = Color::Hex(0x1E3A6E)},
     .beam = 0.85f,
     .cabin = 0.7f,
     .kind = BoatKind::Sailing},
    {.name = "SubmarineBoat",
     .colors = {.hull = Color::Hex(0xF2C430),
                .trim = Color::Hex(0x2A2A2A),
                .cabin = Color::Hex(0xF2C430),
                .roof = Color::Hex(0xE0A820),
                .deck = Color::Hex(0x8A8A8A),
                .bottom = Color::Hex(0x3A3A3A)},
     .beam = 1.1f,
     .cabin = 1.2f,
     .kind = BoatKind::Submarine},
    {.name = "PellamBoat",
     .colors = {.hull = Color::Hex(0x2AA89A),
                .trim = Color::Hex(0xF6F0E0),
                .cabin = Color::Hex(0xF6F0E0),
                .roof = Color::Hex(0x1E8A7E),
                .deck = Color::Hex(0xCFA06A),
                .bottom = Color::Hex(0x14504A)},
     .kind = BoatKind::Trawler},
    {.name = "PoliceBoat",
     .colors = {.hull = Color::Hex(0x1E3A7A),
                .trim = Color::Hex(0xF4F4F4),
                .cabin = Color::Hex(0xF4F4F4),
                .roof = Color::Hex(0xE03030),
                .deck = Color::Hex(0xB0B6C0),
                .bottom = Color::Hex(0x101E40)},
     .kind = BoatKind::Police},
    {.name = "PolynesianBoat",
     .colors = {.hull = Color::Hex(0xA8703E),
                .trim = Color::Hex(0xE8C070),
                .cabin = Color::Hex(0xE2CDA0),
                .roof = Color::Hex(0xD8B468), // Thatch.
                .deck = Color::Hex(0xC89860),
                .bottom = Color::Hex(0x5A3A1E)},
     .beam = 0.85f,
     .cabin = 0.8f,
     .kind = BoatKind::Outrigger},
    {.name = "RacingBoat",
     .colors = {.hull = Color::Hex(0xD42222),
                .trim = Color::Hex(0xFFFFFF),
                .cabin = Color::Hex(0x1A1A1A),
                .roof = Color::Hex(0xD42222),
                .deck = Color::Hex(0xE0E0E0),
                .bottom = Color::Hex(0x3A0A0A)},
     .beam = 0.8f,
     .cabin = 0.5f,
     .kind = BoatKind::Racing},
    {.name = "SharkHunterBoat",
     .colors = {.hull = Color::Hex(0x6A7040),
                .trim = Color::Hex(0xD8C890),
                .cabin = Color::Hex(0xC8C09A),
                .roof = Color::Hex(0x4E5430),
                .deck = Color::Hex(0xA08A60),
                .bottom = Color::Hex(0x2E3220)},
     .beam = 1.15f,
     .kind = BoatKind::Hunter},
    {.name = "RiverBoat",
     .colors = {.hull = Color::Hex(0x3A7A4A),
                .trim = Color::Hex(0xF0E6C8),
                .cabin = Color::Hex(0xF0E6C8),
                .roof = Color::Hex(0xB03A2A),
                .deck = Color::Hex(0xC89A64),
                .bottom = Color::Hex(0x1E3A26)},
     .cabin = 1.15f,
     .kind = BoatKind::Paddle},
    {.name = "HovercraftBoat",
     .colors = {.hull = Color::Hex(0xF07A20),
                .trim = Color::Hex(0x1A1A1A),
                .cabin = Color::Hex(0xF4F0E8),
                .roof = Color::Hex(0x1A1A1A),
                .deck = Color::Hex(0x6A6A6A),
                .bottom = Color::Hex(0x1A1A1A)},
     .kind = BoatKind::Hovercraft},
    {.name = "SwanBoat",
     .colors = {.hull = Color::Hex(0xFAFAFA),
                .trim = Color::Hex(0xF0A020),
                .cabin = Color::Hex(0xFAFAFA),
                .roof = Color::Hex(0xF0A020),
                .deck = Color::Hex(0xE8D8B0),
                .bottom = Color::Hex(0xC8C8C8)},
     .cabin = 0.9f,
     .kind = BoatKind::Swan},
    {.name = "PirateBoat",
     .colors = {.hull = Color::Hex(0x5A3A22),
                .trim = Color::Hex(0xD8B040),
                .cabin = Color::Hex(0x7A5230),
                .roof = Color::Hex(0x1A1A1A),
                .deck = Color::Hex(0xA07040),
                .bottom = Color::Hex(0x2A1A10)},
     .beam = 1.1f,
     .kind = BoatKind::Pirate},
};

} // namespace

// Pairs each colour with its slot by the BoatTone value and not by position, so reordering the
// tones or the fields cannot swap two colours. The tones must stay within the palette's size. A
// new tone needs both a field in BoatColors and a line here; without them its slot keeps whatever
// a new Palette starts with. For RedFishingBoat the slot of BoatTone::Hull gets 0xE03A2E and that
// of BoatTone::Deck gets 0xD7A66A.
Palette BoatColors::ToPalette() const {
    Palette palette;
    palette[static_cast<size_t>(BoatTone::Hull)] = hull;
    palette[static_cast<size_t>(BoatTone::Trim)] = trim;
    palette[static_cast<size_t>(BoatTone::Cabin)] = cabin;
    palette[static_cast<size_t>(BoatTone::Roof)] = roof;
    palette[static_cast<size_t>(BoatTone::Deck)] = deck;
    palette[static_cast<size_t>(BoatTone::Bottom)] = bottom;
    return palette;
}

// The rows come in the order of the table, from RedFishingBoat to PirateBoat, so moving a row
// changes what a caller that goes by index gets. The span owns nothing. It must not be asked for
// while other static objects are still being initialised, because the table is itself built at
// that stage.
std::span<const BoatLook> BoatLooks() {
    return looks;
}

// Walks the table from the top and returns the first row whose name matches exactly, upper and
// lower case included: "SwanBoat" is found, "swanboat" is not. Names must therefore be unique, as
// a second row of the same name could never be reached from here. The result refers to the row in
// the table, not to a copy.
const BoatLook& BoatLookNamed(std::string_view name) {
    for (const BoatLook& look : looks)
        if (look.name == name)
            return look;
    // An unknown or empty name is an error rather than a fallback to some default boat, and the
    // message quotes the name so that a misspelling can be traced.
    throw std::invalid_argument(fmt::format("No boat looks like \"{}\"", name));
}

// Depends on the name and colours of the look alone; beam, cabin size and kind play no part. The
// red and the blue fishing boat thus differ here in name, hull, roof and bottom, while trim, cabin
// and deck are the same. The look need not come from the table.
std::shared_ptr<Material> MakeBoatMaterial(const BoatLook& look) {
    return PaletteMaterial(look.name, look.colors.ToPalette());
}
