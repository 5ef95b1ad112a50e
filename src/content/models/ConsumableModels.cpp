/*
 * Builds the meshes of the things a run offers to collect, and the marks around them, out of
 * simple solids. Each Make function fills a new mesh and passes it through Finished, which fits
 * its bounds. A power-up's token takes its colour from ColourOf and its picture from AddIcon, so
 * those two switches have to know the same types. The paints here carry their own colours, and
 * ConsumableMaterial is plain white so that one material serves them all.
 */
#include "content/models/ConsumableModels.h"

#include "meta/progress/PowerUpData.h"

#include <cmath>
#include <numbers>

namespace {

constexpr Color gold = Color::Hex(0xffc21a), paleGold = Color::Hex(0xffe27a), wood = Color::Hex(0x8a5a2b),
                darkWood = Color::Hex(0x5e3a1a), white = Color::white;

const Quat facingZ = Quat::Euler(90, 0, 0); // Turns a level disc or ring upright, to face +z.
constexpr float tokenDepth = 0.3f;          // Half the thickness of a power-up's token.

Paint Glowing(Color color) {
    return {.color = color, .glow = 255};
}

// Has to come after the last shape is added, since the bounds are fitted to what the mesh holds at
// that moment. It hands back the same mesh, so that a maker can end on it.
std::shared_ptr<Mesh> Finished(std::shared_ptr<Mesh> mesh) {
    mesh->FitBounds();
    return mesh;
}

// The points of a regular star in the x-y plane.
std::vector<Vec2> Star(float outer, float inner, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        // Corners come every pi / points, 36 degrees for five points, alternating between the
        // outer and the inner radius. With the sine on x and the cosine on y, the first corner is
        // a tip pointing straight up.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        outline.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius);
    }
    return outline;
}

// There is no default case. A value that has no case here falls through to white, so a new type
// needs a row of its own.
Color ColourOf(PowerUpType type) {
    switch (type) {
    case PowerUpType::ScoreMult:
        return Color::Hex(0xb04cff);
    case PowerUpType::CoinMult:
        return Color::Hex(0xffb000);
    case PowerUpType::Invulnerability:
        return Color::Hex(0x3aa0ff);
    case PowerUpType::HealthDrop:
        return Color::Hex(0x3ddc5a);
    case PowerUpType::Magnet:
        return Color::Hex(0xff3b3b);
    case PowerUpType::TsunamiWave:
        return Color::Hex(0x18d4d4);
    case PowerUpType::ExtraTime:
        return Color::Hex(0xff7a1a);
    }
    return white;
}

// Draws the picture about the origin in the x-y plane, within 0.8 of the centre, so that it fits
// on a token of radius 1. A type without a case leaves the mesh empty, and its token goes without
// a picture.
void AddIcon(Mesh& mesh, PowerUpType type) {
    constexpr float depth = 0.2f;
    const Paint paint{.color = white};
    switch (type) {
    case PowerUpType::ScoreMult:
        AddSlab(mesh, Star(0.65f, 0.28f, 5), depth, paint);
        break;
    case PowerUpType::CoinMult:
        AddCylinder(mesh, 0.5f, 0.5f, depth, 16, {.color = gold}, {.rotation = facingZ});
        AddCylinder(mesh, 0.36f, 0.36f, depth * 1.4f, 16, {.color = paleGold}, {.rotation = facingZ});
        break;
    case PowerUpType::Invulnerability: {
        const std::vector<Vec2> shield{{-0.5f, 0.55f}, {0.5f, 0.55f}, {0.5f, 0}, {0, -0.6f}, {-0.5f, 0}};
        AddSlab(mesh, shield, depth, paint);
        break;
    }
    case PowerUpType::HealthDrop:
        AddBox(mesh, {0.36f, 1.1f, depth}, paint);
        AddBox(mesh, {1.1f, 0.36f, depth}, paint);
        break;
    case PowerUpType::Magnet:
        AddTorus(mesh, 0.4f, 0.14f, 12, 6, {.color = Color::Hex(0xd02020)}, {.rotation = facingZ});
        AddBox(mesh, {0.28f, 0.3f, 0.28f}, paint, {.position = {-0.4f, -0.3f, 0}});
        AddBox(mesh, {0.28f, 0.3f, 0.28f}, paint, {.position = {0.4f, -0.3f, 0}});
        break;
    case PowerUpType::TsunamiWave: {
        std::vector<Vec2> wave;
        // Nine points from x = -0.6 to 0.6 trace the crest, with y between about -0.15 and 0.45.
        // The two corners added after the loop run back along the bottom, right and then left,
        // which closes the outline without crossing it.
        for (int i = 0; i <= 8; ++i) {
            const float x = -0.6f + 1.2f * static_cast<float>(i) / 8;
            wave.emplace_back(x, 0.15f + 0.3f * std::sin(x * 5));
        }
        wave.emplace_back(0.6f, -0.5f);
        wave.emplace_back(-0.6f, -0.5f);
        AddSlab(mesh, wave, depth, paint);
        break;
    }
    case PowerUpType::ExtraTime:
        AddCylinder(mesh, 0.55f, 0.55f, depth, 16, paint, {.rotation = facingZ});
        AddBox(mesh, {0.08f, 0.42f, depth * 2}, {.color = darkWood}, {.position = {0, 0.18f, 0}});
        AddBox(mesh, {0.32f, 0.08f, depth * 2}, {.color = darkWood}, {.position = {0.14f, 0, 0}});
        break;
    }
}

} // namespace

std::shared_ptr<Mesh> MakeCoinMesh() {
    auto made = std::make_shared<Mesh>();
    Mesh& mesh = *made;
    AddCylinder(mesh, 1, 1, 0.3f, 20, {.color = gold}, {.position = {0, 0, 0.15f}, .rotation = facingZ});
    AddSlab(mesh, Star(0.55f, 0.25f, 5), 0.4f, {.color = paleGold});
    return Finished(made);
}

std::shared_ptr<Mesh> MakePowerUpToken(PowerUpType type) {
    auto made = std::make_shared<Mesh>();
    Mesh& mesh = *made;
    // A ball flattened along z, so that the token is 2 across but 0.6 thick at its middle.
    AddBall(mesh, 1, 20, 8, Glowing(ColourOf(type).Shaded(0.85f)), {.scale = {1, 1, tokenDepth}});
    AddTorus(mesh, 1, 0.1f, 24, 4, Glowing(white), {.rotation = facingZ});
    // The picture stands proud of both faces, since the token turns as it floats.
    Mesh picture;
    AddIcon(picture, type);
    // The picture's origin goes to z = 0.45 and z = -0.45, which is 0.15 beyond the token's
    // thickest point on either side.
    for (const float side : {-1.0f, 1.0f})
        Place(mesh, picture, {.position = {0, 0, side * (tokenDepth + 0.15f)}});
    return Finished(made);
}

std::shared_ptr<Mesh> MakeChestMesh() {
    auto made = std::make_shared<Mesh>();
    Mesh& mesh = *made;
    AddRoundedBox(mesh, {4, 2, 2.6f}, 0.15f, 1, {.color = wood}, {.position = {0, 1, 0}});
    // The lid is a barrel on its side. Turned by -90 degrees about z, it runs from x = -2 to 2,
    // the width of the chest. Its radius of 1.3 is half the chest's depth and its axis is level
    // with the top, so the upper half forms the lid and the lower half is inside the box.
    AddCylinder(mesh, 1.3f, 1.3f, 4, 10, {.color = darkWood},
                {.position = {-2, 2, 0}, .rotation = Quat::Euler(0, 0, -90), .scale = {1, 1, 1}});
    // The bands are 0.1 deeper than the chest, so they stand 0.05 proud at the front and the back.
    for (const float x : {-1.4f, 1.4f})
        AddBox(mesh, {0.3f, 2.1f, 2.7f}, {.color = gold}, {.position = {x, 1.05f, 0}});
    AddBox(mesh, {0.5f, 0.6f, 0.2f}, {.color = paleGold}, {.position = {0, 2, 1.35f}});
    return Finished(made);
}

// Gold, as the coins that it pulls in: in red it read as one more of the marks on what is too big to bite.
std::shared_ptr<Mesh> MakeMagnetRing() {
    auto made = std::make_shared<Mesh>();
    Mesh& mesh = *made;
    // Left without facingZ, unlike the token's ring, so that it lies level.
    AddTorus(mesh, 1, 0.025f, 48, 4, Glowing(Color::Hex(0xFFD23F)));
    return Finished(made);
}

// Thin and half lit, so that a sea of them early in a night run still leaves the water readable.
std::shared_ptr<Mesh> MakeTooBigMark() {
    auto made = std::make_shared<Mesh>();
    Mesh& mesh = *made;
    const Paint red{.color = Color::Hex(0xff3b3b), .glow = 140};
    AddTorus(mesh, 1, 0.045f, 40, 4, red);
    // The bar across, as on a no-entry sign, flat on the water.
    AddBox(mesh, {1.9f, 0.06f, 0.09f}, red, {.rotation = Quat::Euler(0, 45, 0)});
    return Finished(made);
}

std::shared_ptr<Material> ConsumableMaterial() {
    Palette palette;
    // The palette has to be filled by hand before use, as it is declared without a starting value.
    palette.fill(white);
    return PaletteMaterial("Consumables", palette);
}
