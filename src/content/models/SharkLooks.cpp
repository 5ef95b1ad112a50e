/*
 * Holds the table of shark looks and turns a row's colours into a material. A caller finds a row
 * by name or walks them all, then passes it to MakeSharkMaterial, which lays its four colours out
 * by tone and has PaletteMaterial finish the palette. Only the name and colours reach the
 * material; the build numbers and the mark stay in the row for other code to read. A field that a
 * row leaves out takes the default from SharkLook, and the fields a row does name must follow the
 * order in which that type declares them.
 */
#include "content/models/SharkModels.h"

namespace {

// One row for each shark model: its colours, its build and the mark that makes it known from above at a glance. The
// device shark has a row for each kind of phone.
const std::vector<SharkLook> looks{
    {.name = "Mordax",
     .colors = {.back = Color::Hex(0x667F99),
                .belly = Color::Hex(0xF4ECDA),
                .fins = Color::Hex(0x52698A),
                .markings = Color::Hex(0x22354F)}},
    {.name = "Hammerhead",
     .colors = {.back = Color::Hex(0x8C8F6C),
                .belly = Color::Hex(0xF1EEDD),
                .fins = Color::Hex(0x777A58),
                .markings = Color::Hex(0x3E4030)},
     .eyes = 1.2f,
     .mark = SharkMark::Hammer},
    {.name = "BattleScarred",
     .colors = {.back = Color::Hex(0x76685E),
                .belly = Color::Hex(0xE6DCCB),
                .fins = Color::Hex(0x62554C),
                .markings = Color::Hex(0x3A2626)},
     .depth = 1.05f,
     .teeth = 5,
     .mark = SharkMark::Scars},
    {.name = "Whale",
     .colors = {.back = Color::Hex(0x2F4C7C),
                .belly = Color::Hex(0xEAEAF2),
                .fins = Color::Hex(0x26406A),
                .markings = Color::Hex(0xDDE6F6)},
     .girth = 1.15f,
     .depth = 1.05f,
     .fins = 0.8f,
     .eyes = 0.8f,
     .teeth = 2,
     .mark = SharkMark::Spots},
    {.name = "Basking",
     .colors = {.back = Color::Hex(0x6E6A5E),
                .belly = Color::Hex(0xDAD4C4),
                .fins = Color::Hex(0x5E5A4F),
                .markings = Color::Hex(0x3C3830)},
     .depth = 1.1f,
     .teeth = 2,
     .mark = SharkMark::Gills},
    {.name = "Bull",
     .colors = {.back = Color::Hex(0x8C8272),
                .belly = Color::Hex(0xF0E8D8),
                .fins = Color::Hex(0x786E60),
                .markings = Color::Hex(0x4A4034)},
     .depth = 1.15f,
     .eyes = 0.85f,
     .mark = SharkMark::Horns},
    {.name = "Thresher",
     .colors = {.back = Color::Hex(0x7A6A9C),
                .belly = Color::Hex(0xEDE6F2),
                .fins = Color::Hex(0x675888),
                .markings = Color::Hex(0x3A2E58)},
     .girth = 0.9f,
     .mark = SharkMark::LongTail,
     .body = 0.75f},
    {.name = "Goblin",
     .colors = {.back = Color::Hex(0xD99AA6),
                .belly = Color::Hex(0xF6DCE0),
                .fins = Color::Hex(0xC88692),
                .markings = Color::Hex(0x8A4A5A)},
     .eyes = 0.8f,
     .teeth = 8,
     .mark = SharkMark::Blade,
     .body = 0.9f,
     .snout = 0.1f},
    {.name = "Tiger",
     .colors = {.back = Color::Hex(0xB3823F),
                .belly = Color::Hex(0xF3E6CC),
                .fins = Color::Hex(0x9C6E30),
                .markings = Color::Hex(0x4A2E1A)},
     .mark = SharkMark::Stripes},
    {.name = "MechaMordax",
     .colors = {.back = Color::Hex(0x8C9AA8),
                .belly = Color::Hex(0xD6DCE2),
                .fins = Color::Hex(0x6E7C8A),
                .markings = Color::Hex(0xFF6A2A)},
     .mark = SharkMark::Plating},
    {.name = "DeviceMordaxAndroid",
     .colors = {.back = Color::Hex(0x7CC24A),
                .belly = Color::Hex(0xDFF2C8),
                .fins = Color::Hex(0x66A83A),
                .markings = Color::Hex(0x2E5A1A)},
     .mark = SharkMark::Robot},
    {.name = "DeviceMordaxIos",
     .colors = {.back = Color::Hex(0xC8CCD3),
                .belly = Color::Hex(0xF4F4F6),
                .fins = Color::Hex(0xAEB2BA),
                .markings = Color::Hex(0x3A3A42)},
     .girth = 0.9f,
     .depth = 0.92f,
     .mark = SharkMark::Sleek},
    {.name = "HoloMordax",
     .colors = {.back = Color::Hex(0x5AD8F0),
                .belly = Color::Hex(0xD8F8FF),
                .fins = Color::Hex(0x46B8E0),
                .markings = Color::Hex(0xB06AF0)},
     .mark = SharkMark::Glow},
    {.name = "Rockcandy",
     .colors = {.back = Color::Hex(0xF06AB0),
                .belly = Color::Hex(0xFFF2A6),
                .fins = Color::Hex(0x6AD2F2),
                .markings = Color::Hex(0xFFFFFF)},
     .mark = SharkMark::Crystals},
    {.name = "Bunny",
     .colors = {.back = Color::Hex(0xF2E4EC),
                .belly = Color::Hex(0xFFFFFF),
                .fins = Color::Hex(0xE8CCDA),
                .markings = Color::Hex(0xF08AB0)},
     .eyes = 1.3f,
     .teeth = 4,
     .mark = SharkMark::Ears},
    {.name = "Skeleshark",
     .colors = {.back = Color::Hex(0x3C3A44),
                .belly = Color::Hex(0x55525C),
                .fins = Color::Hex(0xECE4CC),
                .markings = Color::Hex(0xFF5A3A)},
     .girth = 0.85f,
     .depth = 0.9f,
     .teeth = 7,
     .mark = SharkMark::Bones},
};

} // namespace

// Each colour goes to the entry numbered by its tone, so the faces of a mesh can name a tone and
// one mesh can wear the colours of different rows. Only these four entries are set here.
Palette SharkColors::ToPalette() const {
    Palette palette;
    // The index is not checked: every tone has to be below paletteSize and different from the
    // others, or one colour would overwrite another. None may be 0 either, because PaletteMaterial
    // paints that entry white afterwards.
    palette[static_cast<size_t>(SharkTone::Back)] = back;
    palette[static_cast<size_t>(SharkTone::Belly)] = belly;
    palette[static_cast<size_t>(SharkTone::Fins)] = fins;
    palette[static_cast<size_t>(SharkTone::Markings)] = markings;
    return palette;
}

// The span looks straight into the table, in row order, and stays valid while the program runs,
// since the table is constant. The table is filled during static initialisation, so a static
// object in another source file must not count on it in its own constructor.
std::span<const SharkLook> SharkLooks() {
    return looks;
}

// Tries the rows from the top and returns a reference into the table, not a copy. If two rows
// shared a name, the upper one would be found and the lower one never reached.
const SharkLook& SharkLookNamed(std::string_view name) {
    for (const SharkLook& look : looks)
        if (look.name == name)
            return look;
    // There is no fallback look, so a misspelt name shows up here, with the name in the message,
    // rather than as a shark in the wrong colours.
    throw std::invalid_argument(fmt::format("No shark looks like \"{}\"", name));
}

// Every call makes a new material, named after the look. Code that wants several sharks to share
// one has to keep the pointer and hand it round.
std::shared_ptr<Material> MakeSharkMaterial(const SharkLook& look) {
    return PaletteMaterial(look.name, look.colors.ToPalette());
}
