/*
 * Builds the meshes of the stages' buildings and props on demand and keeps one shared mesh for
 * each name. A table pairs each name with a function that fills an empty mesh with coloured boxes,
 * cylinders and lathes. A request goes first to the cache, then to that table, and the finished
 * mesh gets its bounds before it is stored and returned. The list of names is derived from the
 * same table, so the names offered are exactly those that can be built. In these recipes a box is
 * placed by its centre, a cylinder or lathe by its foot.
 */
#include "content/models/StageModels.h"

#include "content/models/CoastModels.h"
#include "content/models/MeshFaces.h"
#include "platform/base/Resettable.h"
#include "platform/math/Random.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <map>

namespace {

Paint Own(uint32_t rgb) {
    return {.color = Color::Hex(rgb)};
}

// The same with a glow, for what should shine: the pier's lamp and the teahouse's door.
Paint Lit(uint32_t rgb) {
    return {.color = Color::Hex(rgb), .glow = 140};
}

// Planks on posts, standing out of the water.
void Pier(Mesh& mesh) {
    constexpr float length = 30, width = 6, deck = 1.6f;
    AddBox(mesh, {width, 0.5f, length}, Own(0xB0814F), {.position = {0, deck, 0}});
    for (int plank = 0; plank < 10; ++plank)
        AddBox(mesh, {width + 0.2f, 0.12f, 0.35f}, Own(0x8A6038),
               {.position = {0, deck + 0.3f, -length / 2 + 1.5f + static_cast<float>(plank) * 3}});
    // Posts run from 3 below the origin to 2.1, just past the deck's upper face at 1.85, so no gap
    // shows between them. Along the pier they stand from -14 to 14, inside its half length of 15.
    for (int post = 0; post < 6; ++post)
        for (const float side : {-1.0f, 1.0f})
            AddCylinder(
                mesh, 0.4f, 0.4f, deck + 3.5f, 5, Own(0x6E4A30),
                {.position = {side * (width / 2 - 0.3f), -3, -length / 2 + 1 + static_cast<float>(post) * 5.6f}});
    // A rail on each side and a lamp at the end.
    for (const float side : {-1.0f, 1.0f})
        AddBox(mesh, {0.25f, 0.25f, length}, Own(0x8A6038), {.position = {side * (width / 2 - 0.2f), deck + 1.3f, 0}});
    AddCylinder(mesh, 0.15f, 0.15f, 3, 5, Own(0x3A3F4A), {.position = {width / 2 - 0.4f, deck, length / 2 - 0.8f}});
    AddBall(mesh, 0.45f, 6, 3, Lit(0xFFE9A0), {.position = {width / 2 - 0.4f, deck + 3.2f, length / 2 - 0.8f}});
}

// The beach hut of the coast, at a size of its own.
void Hut(Mesh& mesh) {
    // The seed is fixed, so the hut does not differ from one build to the next.
    RandomSource random(7);
    AddCoastProp(mesh, CoastLook::Prop::Hut, random, {.scale = Vec3::one * 1.5f});
}

// A beach hotel: white storeys with balconies and a red roof.
void Hotel(Mesh& mesh) {
    constexpr float width = 26, depth = 16, storey = 4.5f;
    // The front is -z. Four storeys of 4.5 put the roof at 18; the roof and sign below repeat that
    // 4, so a change in the number of floors must be made there too.
    for (int floor = 0; floor < 4; ++floor) {
        const float y = static_cast<float>(floor) * storey;
        AddBox(mesh, {width, storey, depth}, Own(floor % 2 ? 0xF4E9D8 : 0xF7EFE2),
               {.position = {0, y + storey / 2, 0}});
        // The balcony slab spans z from -10 to -8, and so begins right at the wall's face.
        AddBox(mesh, {width + 1, 0.4f, 2}, Own(0xD9ECF2), {.position = {0, y + 0.2f, -depth / 2 - 1}});
        for (int window = 0; window < 5; ++window)
            AddBox(mesh, {2.6f, 2, 0.2f}, Own(0x5FB3E6),
                   {.position = {-10 + static_cast<float>(window) * 5, y + 2.4f, -depth / 2 - 0.05f}});
    }
    AddBox(mesh, {width + 1, 1, depth + 1}, Own(0xD2553C), {.position = {0, 4 * storey + 0.5f, 0}});
    AddBox(mesh, {5, 3, 0.3f}, Own(0xFF6F61), {.position = {0, 4 * storey + 2.6f, -depth / 2}});
}

void Lighthouse(Mesh& mesh) {
    RandomSource random(3);
    AddCylinder(mesh, 9, 8, 3, 10, Own(0x8C8F94));
    // Raised by 3, the height of the plinth, so that the tower stands on top of it.
    AddCoastProp(mesh, CoastLook::Prop::Lighthouse, random, {.position = {0, 3, 0}, .scale = Vec3::one * 2.2f});
}

// A white cube under a blue dome.
void WhiteHouse(Mesh& mesh) {
    AddBox(mesh, {10, 8, 10}, Own(0xF8F6F0), {.position = {0, 4, 0}});
    AddCylinder(mesh, 3.6f, 3.6f, 1.2f, 10, Own(0xF2EEE6), {.position = {0, 8, 0}});
    // Lathe points are (radius, height) from the foot up. The first radius and the 10 sides match
    // the drum, so the dome continues its edges, and the last radius of 0 closes the top.
    AddLathe(mesh, std::array<Vec2, 4>{{{3.6f, 0}, {3.3f, 1.8f}, {2, 3.2f}, {0, 3.8f}}}, 10, Own(0x1F5FB8),
             {.position = {0, 9.2f, 0}});
    AddBox(mesh, {2, 3.2f, 0.2f}, Own(0x1F5FB8), {.position = {0, 1.6f, -5.05f}});
    AddBox(mesh, {1.6f, 1.6f, 0.2f}, Own(0x2E7BD6), {.position = {3, 5, -5.05f}});
    AddBox(mesh, {1.6f, 1.6f, 0.2f}, Own(0x2E7BD6), {.position = {-3, 5, -5.05f}});
}

// A church of the islands: a long white nave, a great blue dome on its drum, and a bell gable.
void DomedChurch(Mesh& mesh) {
    AddBox(mesh, {22, 13, 18}, Own(0xF8F6F0), {.position = {0, 6.5f, 0}});
    AddCylinder(mesh, 8, 8, 5, 14, Own(0xF2EEE6), {.position = {0, 13, 0}});
    AddLathe(mesh, std::array<Vec2, 5>{{{8, 0}, {7.6f, 3}, {5.6f, 6}, {2.4f, 7.8f}, {0, 8.2f}}}, 14, Own(0x1F5FB8),
             {.position = {0, 18, 0}});
    // Starts 0.2 below the dome's tip at 26.2, so that it never seems to float.
    AddCylinder(mesh, 0.3f, 0.3f, 3, 5, Own(0xE8C15A), {.position = {0, 26, 0}});
    AddBox(mesh, {8, 10, 3}, Own(0xF2EEE6), {.position = {9, 18, 6}});
    // Slightly deeper than the gable, 3.2 against 3, so it shows 0.1 on both faces and reads as an
    // opening without a hole being cut.
    AddBox(mesh, {3, 4, 3.2f}, Own(0x2E3A52), {.position = {9, 19, 6}});
    AddBox(mesh, {4, 6, 0.2f}, Own(0x1F5FB8), {.position = {0, 3, -9.05f}});
    for (const float x : {-7.0f, 7.0f})
        AddBox(mesh, {2.4f, 4, 0.2f}, Own(0x2E7BD6), {.position = {x, 7, -9.05f}});
}

// A square bell tower, storey on storey, capped by a blue dome: the harbour's landmark.
void BellTower(Mesh& mesh) {
    AddBox(mesh, {16, 4, 16}, Own(0xCFC6B4), {.position = {0, 2, 0}});
    for (int storey = 0; storey < 4; ++storey) {
        // Widths go 12, 10.4, 8.8, 7.2, and the feet stand at 4, 15, 26 and 37. The last storey
        // ends at 48, which the dome below takes as a plain number, as the spire does 53: both
        // must follow a change of height or count.
        const float size = 12 - static_cast<float>(storey) * 1.6f, height = 11;
        const float y = 4 + static_cast<float>(storey) * height;
        AddBox(mesh, {size, height, size}, Own(storey % 2 ? 0xF2EEE6 : 0xF8F6F0), {.position = {0, y + height / 2, 0}});
        // Two dark boxes cross inside the storey, each 0.3 longer than it is wide, so an opening
        // shows on all four sides.
        AddBox(mesh, {size * 0.4f, height * 0.5f, size + 0.3f}, Own(0x2E3A52),
               {.position = {0, y + height * 0.55f, 0}});
        AddBox(mesh, {size + 0.3f, height * 0.5f, size * 0.4f}, Own(0x2E3A52),
               {.position = {0, y + height * 0.55f, 0}});
    }
    AddLathe(mesh, std::array<Vec2, 4>{{{4, 0}, {3.6f, 2.6f}, {2, 4.6f}, {0, 5.4f}}}, 12, Own(0x1F5FB8),
             {.position = {0, 48, 0}});
    AddCylinder(mesh, 0.3f, 0.1f, 4, 5, Own(0xE8C15A), {.position = {0, 53, 0}});
}

// A roof that flares at its eaves, as the temples' do: a wide low pyramid on a narrower band, the band in a colour
// of its own so that the tiers read from above.
void FlaredRoof(Mesh& mesh, float width, float y, uint32_t color, uint32_t eaves) {
    // With four sides a cylinder becomes a square block, and the 45 degree turn lines it up with
    // the walls below. The band narrows to the radius where the pyramid begins: at a width of 15
    // the radii go 11.25, 7.5, 0.
    AddCylinder(mesh, width * 0.75f, width * 0.5f, 0.8f, 4, Own(eaves),
                {.position = {0, y, 0}, .rotation = Quat::Euler(0, 45, 0)});
    AddCylinder(mesh, width * 0.5f, 0, width * 0.28f, 4, Own(color),
                {.position = {0, y + 0.8f, 0}, .rotation = Quat::Euler(0, 45, 0)});
}

void Teahouse(Mesh& mesh) {
    AddBox(mesh, {13, 0.8f, 11}, Own(0x8A6038), {.position = {0, 0.4f, 0}});
    AddBox(mesh, {11, 5, 9}, Own(0xF1E6CF), {.position = {0, 3.3f, 0}});
    // The low bit of the index picks the side in x and the next one the side in z, which gives the
    // four corners.
    for (int post = 0; post < 4; ++post)
        AddBox(mesh, {0.6f, 5, 0.6f}, Own(0x7A2E22),
               {.position = {post % 2 ? 5.5f : -5.5f, 3.3f, post / 2 ? 4.5f : -4.5f}});
    AddBox(mesh, {3, 3.6f, 0.2f}, Lit(0xF7D37A), {.position = {0, 2.6f, -4.55f}});
    FlaredRoof(mesh, 15, 5.8f, 0x3B4450, 0x6E4A30);
}

// Five storeys of red under dark roofs, smaller as they rise, with a spire.
void Pagoda(Mesh& mesh) {
    AddBox(mesh, {20, 2, 20}, Own(0x9A9590), {.position = {0, 1, 0}});
    float y = 2;
    for (int storey = 0; storey < 5; ++storey) {
        const float size = 12 - static_cast<float>(storey) * 1.6f, height = 5;
        AddBox(mesh, {size, height, size}, Own(0xC8372D), {.position = {0, y + height / 2, 0}});
        AddBox(mesh, {size * 0.35f, height * 0.6f, size + 0.2f}, Own(0xF1E6CF),
               {.position = {0, y + height * 0.45f, 0}});
        FlaredRoof(mesh, size + 6, y + height, 0x2F3640, 0xC8372D);
        // Less than the roof's own height, so the next storey rises out of the roof below. The
        // first roof starts at 7 and peaks at 12.84, while the second storey starts at 8.6. After
        // five storeys y is 35, and the spire's foot at 35.6 is inside the last roof, which peaks
        // near 37.4.
        y += height + 1.6f;
    }
    AddCylinder(mesh, 0.5f, 0.2f, 8, 6, Own(0xC9A84A), {.position = {0, y + 0.6f, 0}});
}

// The great gate that stands in the sea: two red pillars, a red tie beam, and a black lintel that curves up.
void Torii(Mesh& mesh) {
    constexpr float span = 30, height = 36;
    for (const float side : {-1.0f, 1.0f}) {
        AddCylinder(mesh, 2.2f, 2.2f, 2, 8, Own(0x2F3640), {.position = {side * span / 2, -1, 0}});
        AddCylinder(mesh, 1.8f, 1.5f, height, 8, Own(0xD9362B), {.position = {side * span / 2, 1, 0}});
    }
    AddBox(mesh, {span + 8, 2.2f, 2.6f}, Own(0xD9362B), {.position = {0, height - 7, 0}});
    AddBox(mesh, {span + 14, 2.6f, 3.4f}, Own(0xD9362B), {.position = {0, height + 1.4f, 0}});
    // The tilt changes sign with the side, so both outer ends rise. Each piece reaches inward to
    // about x = 15, under the cover of the middle beam, which ends at 18.
    for (const float side : {-1.0f, 1.0f})
        AddBox(mesh, {10, 2, 3.8f}, Own(0x23272E),
               {.position = {side * (span / 2 + 5), height + 3.4f, 0}, .rotation = Quat::Euler(0, 0, side * 8)});
    AddBox(mesh, {span + 6, 2, 3.8f}, Own(0x23272E), {.position = {0, height + 3, 0}});
    // Fills the gap between the tie beam, whose top is at 30.1, and the lintel, which starts at
    // 36.1.
    AddBox(mesh, {3, 6, 0.6f}, Own(0x23272E), {.position = {0, height - 3, -1}});
}

// The cove's boat shed: a wide timber house with a gable roof and a door to the water.
void BoatShed(Mesh& mesh) {
    AddBox(mesh, {18, 9, 14}, Own(0xC98A56), {.position = {0, 4.5f, 0}});
    // The roof is a square bar turned on its edge, its lower half hidden in the shed. Half the
    // diagonal of 10 is 7.07, so at the wall tops it reaches just past the walls at 7, and the
    // ridge is at 16.07. A deeper shed needs a thicker bar.
    AddBox(mesh, {19, 10, 10}, Own(0x3D6FB6), {.position = {0, 9, 0}, .rotation = Quat::Euler(45, 0, 0)});
    AddBox(mesh, {9, 6.5f, 0.3f}, Own(0x4A3424), {.position = {0, 3.25f, -7.1f}});
    AddBox(mesh, {2, 2, 0.3f}, Own(0x5FB3E6), {.position = {6, 6, -7.1f}});
    AddBox(mesh, {2, 2, 0.3f}, Own(0x5FB3E6), {.position = {-6, 6, -7.1f}});
    AddBox(mesh, {6, 1.6f, 0.3f}, Own(0xFFD740), {.position = {0, 8.6f, -7.2f}});
}

// Lashed logs with a little mast and flag, heading +z like the boats.
void Raft(Mesh& mesh) {
    // Each log is laid along z by the quarter turn, from -4 to 4. The step of 1.1 is twice the
    // radius, so neighbours touch.
    for (int log = 0; log < 5; ++log)
        AddCylinder(
            mesh, 0.55f, 0.55f, 8, 6, Own(log % 2 ? 0xA8783F : 0x9C6B3E),
            {.position = {-2.2f + static_cast<float>(log) * 1.1f, 0.1f, -4}, .rotation = Quat::Euler(90, 0, 0)});
    AddBox(mesh, {5.6f, 0.2f, 0.5f}, Own(0x6E4A30), {.position = {0, 0.75f, -2.5f}});
    AddBox(mesh, {5.6f, 0.2f, 0.5f}, Own(0x6E4A30), {.position = {0, 0.75f, 2.5f}});
    AddCylinder(mesh, 0.15f, 0.12f, 4.5f, 5, Own(0x6E4A30), {.position = {0, 0.6f, 0.5f}});
    AddSlab(mesh, std::array<Vec2, 3>{{{0, 0}, {0, 1.8f}, {2.2f, 0.9f}}}, 0.1f, Own(0xFF5252),
            {.position = {0.1f, 3.2f, 0.5f}, .rotation = Quat::Euler(0, -90, 0)});
}

using Recipe = void (*)(Mesh&);
// The count must match the entries: too many fail to compile, but too few would leave an empty
// name with a null recipe at the end.
constexpr std::array<std::pair<std::string_view, Recipe>, 12> recipes{{
    {"Pier", Pier},
    {"Hut", Hut},
    {"Hotel", Hotel},
    {"Lighthouse", Lighthouse},
    {"WhiteHouse", WhiteHouse},
    {"DomedChurch", DomedChurch},
    {"BellTower", BellTower},
    {"Teahouse", Teahouse},
    {"Pagoda", Pagoda},
    {"Torii", Torii},
    {"BoatShed", BoatShed},
    {"Raft", Raft},
}};

const std::array<std::string_view, recipes.size()> names = [] {
    std::array<std::string_view, recipes.size()> made{};
    for (size_t i = 0; i < recipes.size(); ++i)
        made[i] = recipes[i].first;
    return made;
}();

} // namespace

// The span and its names point at static data, so they stay valid while the program runs.
std::span<const std::string_view> StageModelNames() {
    return names;
}

// An exact match, case included. Check here first where a name may be unknown, since StageModel
// throws on one.
bool IsStageModel(std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Every caller for a name gets the same mesh, so a change made through one pointer shows wherever
// that model is used.
std::shared_ptr<Mesh> StageModel(std::string_view name) {
    // The transparent comparison lets a string_view be looked up without making a string for it.
    static Resettable<std::map<std::string, std::shared_ptr<Mesh>, std::less<>>> made;
    if (const auto found = made->find(name); found != made->end())
        return found->second;
    const auto recipe = std::ranges::find(recipes, name, &std::pair<std::string_view, Recipe>::first);
    if (recipe == recipes.end())
        throw std::out_of_range(fmt::format("There is no stage model named \"{}\"", name));
    auto mesh = std::make_shared<Mesh>();
    recipe->second(*mesh);
    mesh->FitBounds();
    // Stored only once complete: if the name is unknown or a recipe throws, the cache stays as it
    // was.
    made->emplace(std::string(name), mesh);
    return mesh;
}
