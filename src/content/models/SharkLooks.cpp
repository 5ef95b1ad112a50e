#include "content/models/SharkModels.h"

namespace {

// Later rows add the other skins; each must be known from above at a glance.
const std::vector<SharkLook> looks{
    {.name = "Mordax",
     .colors = {.back = Color::Hex(0x667F99),
                .belly = Color::Hex(0xF4ECDA),
                .fins = Color::Hex(0x52698A),
                .markings = Color::Hex(0x22354F)}},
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
