#include "content/models/SharkModels.h"

namespace {

// One row for each shark model. For now most differ in colour and build alone; each must come to be known from
// above at a glance. The device shark has a row for each kind of phone.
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
     .eyes = 1.2f},
    {.name = "BattleScarred",
     .colors = {.back = Color::Hex(0x76685E),
                .belly = Color::Hex(0xE6DCCB),
                .fins = Color::Hex(0x62554C),
                .markings = Color::Hex(0x3A2626)},
     .depth = 1.05f,
     .teeth = 5},
    {.name = "Whale",
     .colors = {.back = Color::Hex(0x2F4C7C),
                .belly = Color::Hex(0xEAEAF2),
                .fins = Color::Hex(0x26406A),
                .markings = Color::Hex(0xDDE6F6)},
     .depth = 1.2f,
     .fins = 0.8f,
     .eyes = 0.8f,
     .teeth = 3},
    {.name = "Basking",
     .colors = {.back = Color::Hex(0x6E6A5E),
                .belly = Color::Hex(0xDAD4C4),
                .fins = Color::Hex(0x5E5A4F),
                .markings = Color::Hex(0x3C3830)},
     .depth = 1.1f,
     .teeth = 2},
    {.name = "Bull",
     .colors = {.back = Color::Hex(0x8C8272),
                .belly = Color::Hex(0xF0E8D8),
                .fins = Color::Hex(0x786E60),
                .markings = Color::Hex(0x4A4034)},
     .depth = 1.1f},
    {.name = "Thresher",
     .colors = {.back = Color::Hex(0x7A6A9C),
                .belly = Color::Hex(0xEDE6F2),
                .fins = Color::Hex(0x675888),
                .markings = Color::Hex(0x3A2E58)},
     .girth = 0.9f},
    {.name = "Goblin",
     .colors = {.back = Color::Hex(0xD99AA6),
                .belly = Color::Hex(0xF6DCE0),
                .fins = Color::Hex(0xC88692),
                .markings = Color::Hex(0x8A4A5A)},
     .eyes = 0.8f,
     .teeth = 8},
    {.name = "Tiger",
     .colors = {.back = Color::Hex(0xB3823F),
                .belly = Color::Hex(0xF3E6CC),
                .fins = Color::Hex(0x9C6E30),
                .markings = Color::Hex(0x4A2E1A)}},
    {.name = "MechaMordax",
     .colors = {.back = Color::Hex(0x8C9AA8),
                .belly = Color::Hex(0xD6DCE2),
                .fins = Color::Hex(0x6E7C8A),
                .markings = Color::Hex(0xFF6A2A)}},
    {.name = "DeviceMordaxAndroid",
     .colors = {.back = Color::Hex(0x7CC24A),
                .belly = Color::Hex(0xDFF2C8),
                .fins = Color::Hex(0x66A83A),
                .markings = Color::Hex(0x2E5A1A)},
     .eyes = 1.15f},
    {.name = "DeviceMordaxIos",
     .colors = {.back = Color::Hex(0xC8CCD3),
                .belly = Color::Hex(0xF4F4F6),
                .fins = Color::Hex(0xAEB2BA),
                .markings = Color::Hex(0x3A3A42)},
     .girth = 0.9f,
     .depth = 0.92f},
    {.name = "HoloMordax",
     .colors = {.back = Color::Hex(0x5AD8F0),
                .belly = Color::Hex(0xD8F8FF),
                .fins = Color::Hex(0x46B8E0),
                .markings = Color::Hex(0xB06AF0)}},
    {.name = "Rockcandy",
     .colors = {.back = Color::Hex(0xF06AB0),
                .belly = Color::Hex(0xFFF2A6),
                .fins = Color::Hex(0x6AD2F2),
                .markings = Color::Hex(0xFFFFFF)}},
    {.name = "Bunny",
     .colors = {.back = Color::Hex(0xF2E4EC),
                .belly = Color::Hex(0xFFFFFF),
                .fins = Color::Hex(0xE8CCDA),
                .markings = Color::Hex(0xF08AB0)},
     .eyes = 1.3f,
     .teeth = 4},
    {.name = "Skeleshark",
     .colors = {.back = Color::Hex(0xDCD4BC),
                .belly = Color::Hex(0xF2ECDA),
                .fins = Color::Hex(0xC8C0A6),
                .markings = Color::Hex(0x2A2A2A)},
     .girth = 0.85f,
     .depth = 0.9f,
     .teeth = 7},
};

} // namespace

Palette SharkColors::ToPalette() const {
    Palette palette;
    palette[static_cast<size_t>(SharkTone::Back)] = back;
    palette[static_cast<size_t>(SharkTone::Belly)] = belly;
    palette[static_cast<size_t>(SharkTone::Fins)] = fins;
    palette[static_cast<size_t>(SharkTone::Markings)] = markings;
    return palette;
}

std::span<const SharkLook> SharkLooks() {
    return looks;
}

const SharkLook& SharkLookNamed(std::string_view name) {
    for (const SharkLook& look : looks)
        if (look.name == name)
            return look;
    throw std::invalid_argument(fmt::format("No shark looks like \"{}\"", name));
}

std::shared_ptr<Material> MakeSharkMaterial(const SharkLook& look) {
    return PaletteMaterial(look.name, look.colors.ToPalette());
}
