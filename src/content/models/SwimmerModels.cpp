/*
 * Makes a swimmer's mesh and material from a table of looks. Faces hold palette indices instead of
 * colours, and the material brings the palette that turns them into the look's colours. The two
 * makers are therefore called with the same look, taken from the table or found by name.
 */
#include "content/models/SwimmerModels.h"

namespace {

const std::vector<SwimmerLook> looks{
    {.name = "Child",
     .colors = {.skin = Color::Hex(0xF2C29B),
                .hair = Color::Hex(0xF2D04B),
                .costume = Color::Hex(0x3FB6E8),
                .ring = Color::Hex(0xFFD23F)},
     .size = 0.75f},
    {.name = "Bather",
     .colors = {.skin = Color::Hex(0xC98A5E),
                .hair = Color::Hex(0x3B2417),
                .costume = Color::Hex(0xF0508C),
                .ring = Color::Hex(0x52D17C)},
     .size = 1},
    {.name = "Lifeguard",
     .colors = {.skin = Color::Hex(0xE7B08A),
                .hair = Color::Hex(0x8C4A22),
                .costume = Color::Hex(0xE53935),
                .ring = Color::Hex(0xFF8A1F)},
     .size = 1.25f},
};

// The index written into a face is the slot that ToPalette fills, so both go through SwimmerTone.
Paint Tone(SwimmerTone tone) {
    return {.paletteEntry = static_cast<uint8_t>(tone)};
}

} // namespace

Palette SwimmerColors::ToPalette() const {
    // The tones start at 1, so entry 0 keeps Palette's default and no swimmer face names it.
    Palette palette;
    palette[static_cast<size_t>(SwimmerTone::Skin)] = skin;
    palette[static_cast<size_t>(SwimmerTone::Hair)] = hair;
    palette[static_cast<size_t>(SwimmerTone::Costume)] = costume;
    palette[static_cast<size_t>(SwimmerTone::Ring)] = ring;
    return palette;
}

std::span<const SwimmerLook> SwimmerLooks() {
    return looks;
}

const SwimmerLook& SwimmerLookNamed(std::string_view name) {
    for (const SwimmerLook& look : looks)
        if (look.name == name)
            return look;
    throw std::invalid_argument(fmt::format("No swimmer looks like \"{}\"", name));
}

std::shared_ptr<Mesh> MakeSwimmerMesh(const SwimmerLook& look) {
    // Built at size 1 and scaled as a whole at the end: the ring's 0.55 becomes 0.4125 for the
    // Child at 0.75.
    Mesh body;
    AddTorus(body, 0.55f, 0.18f, 7, 3, Tone(SwimmerTone::Ring));
    AddCylinder(body, 0.3f, 0.26f, 0.65f, 6, Tone(SwimmerTone::Costume), {.position = {0, -0.3f, 0}});
    // Taken before the ball is added, so that the repaint starts at the head and spares ring and
    // costume.
    const int head = body.TriangleCount();
    AddBall(body, 0.24f, 6, 4, Tone(SwimmerTone::Skin), {.position = {0, 0.62f, 0}});
    // Hair on top and behind, leaving the face to the front.
    Repaint(body, head, [](Vec3, Vec3 normal) -> std::optional<Paint> {
        if (normal.y > 0.3f && normal.z < 0.5f)
            return Tone(SwimmerTone::Hair);
        return std::nullopt;
    });
    // The arms come after the repaint, since their upward faces would pass the hair test too.
    const int arm = body.TriangleCount();
    const Quat raised = Quat::AngleAxis(-28, Vec3::forward);
    // The centre lies half the arm's length along its tilt, which keeps the lower end at the
    // shoulder (0.3, 0.42).
    AddBox(body, {0.14f, 0.7f, 0.14f}, Tone(SwimmerTone::Skin),
           {.position = Vec3{0.3f, 0.42f, 0} + raised * Vec3{0, 0.35f, 0}, .rotation = raised});
    MirrorX(body, arm);

    auto mesh = std::make_shared<Mesh>();
    Place(*mesh, body, {.scale = Vec3::one * look.size});
    mesh->FitBounds();
    return mesh;
}

std::shared_ptr<Material> MakeSwimmerMaterial(const SwimmerLook& look) {
    return PaletteMaterial(look.name, look.colors.ToPalette());
}
