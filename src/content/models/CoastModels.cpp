/*
 * Builds the land that rings an arena as one mesh of coloured faces. MakeCoastMesh walks an arc of
 * the shore, lays the bands of the look's slope step by step, then scatters props in two passes,
 * first along the water's edge and then on the land, with AddProp handing each one to its builder.
 * A single RandomSource runs through the slope and the props in turn, so one more or one fewer
 * draw changes what is built after it. HeightAt follows the same profile as the slope's faces,
 * which is how the props at the shore come to stand on the ground.
 */
#include "content/models/CoastModels.h"

#include "content/models/MeshFaces.h"
#include "platform/math/Random.h"

#include <cmath>

namespace {

using Prop = CoastLook::Prop;

// Sets the colour and leaves the rest of the paint at its defaults. A lit part, such as the
// lighthouse's lamp, writes out its Paint instead so that it can add a glow.
Paint Own(uint32_t rgb) {
    return {.color = Color::Hex(rgb)};
}

// Where the shore's own angle puts a point: clockwise from +z, seen from above.
Vec3 AtAngle(float degrees, float radius, float height) {
    // The factor is pi / 180. With the sine on x and the cosine on z, 0 degrees gives +z and 90
    // gives +x. A negative radius gives the opposite direction, which MakeCoastMesh uses to point
    // back at the origin.
    const float radians = degrees * 0.017453292f;
    return {radius * std::sin(radians), height, radius * std::cos(radians)};
}

// A face that shows toward `facing`, whichever way its corners were given.
void AddFacing(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, const Paint& paint, Vec3 facing) {
    // The cross product is the normal that the winding gives. If it points away from `facing`,
    // exchanging two corners reverses the winding, and with it the side that shows. A face at
    // right angles to `facing` gives 0 and keeps its order.
    if (Dot(Cross(b - a, c - a), facing) < 0)
        std::swap(b, c);
    MeshFaces::Add(mesh, a, b, c, paint);
}

// Grown from the origin in a mesh of its own and then set down by Place, as nearly all the
// builders here do, so that each can treat y = 0 as the ground and leave position and turn to
// `at`.
void AddPalm(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float height = random.Float(8, 12);
    const float lean = random.Float(-14, 14);
    Mesh palm;
    AddCylinder(palm, 0.7f, 0.45f, height, 5, Own(0x9C6B3E), {.rotation = Quat::Euler(lean, 0, 0)});
    // The trunk's tip, found with the trunk's own lean. Fronds hung from {0, height, 0} would
    // float beside a leaning trunk.
    const Vec3 top = Quat::Euler(lean, 0, 0) * Vec3{0, height, 0};
    // Fronds as a flat star of leaves that droop at their tips.
    for (int leaf = 0; leaf < 5; ++leaf) {
        const std::array<Vec2, 4> outline{{{0, 0}, {1.2f, 3}, {0, 6.5f}, {-1.2f, 3}}};
        // Each leaf is first tipped about x and then turned about y, 72 degrees on from the last,
        // so that five fill the circle. In the other order they would all tip the same way.
        AddSlab(palm, outline, 0.2f, Own(leaf % 2 ? 0x3FAE49 : 0x2E9440),
                {.position = top, .rotation = Quat::Euler(0, leaf * 72.0f, 0) * Quat::Euler(70, 0, 0)});
    }
    AddBall(palm, 0.55f, 5, 3, Own(0x6B4A2A), {.position = top + Vec3{0.4f, -0.5f, 0.3f}});
    Place(mesh, palm, at);
}

// Goes straight into the target mesh, so it combines `at` by hand: the position rises by a fifth
// of the size along the world's y, and the tilt is applied inside the prop's own turn. It doesn't
// read at.scale, so the placement's scale has no effect on a rock.
void AddRock(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float size = random.Float(2.5f, 6);
    const uint32_t tone = random.Int(0, 2) ? 0x8C8F94 : 0x767A82;
    AddBall(mesh, size, 6, 3, Own(tone),
            {.position = at.position + Vec3{0, size * 0.2f, 0},
             .rotation = at.rotation * Quat::Euler(random.Float(-15, 15), 0, random.Float(-15, 15)),
             .scale = {random.Float(1, 1.6f), random.Float(0.5f, 0.8f), 1}});
}

// The parts overlap so that no gap shows between them. At a height of 10 the trunk ends at 3, the
// lower cone runs from 2.2 to 7.7 and the upper one from 5 to 10.
void AddPine(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float height = random.Float(9, 14);
    Mesh pine;
    AddCylinder(pine, 0.6f, 0.4f, height * 0.3f, 5, Own(0x6E4A30));
    AddCylinder(pine, height * 0.3f, 0, height * 0.55f, 6, Own(0x24704A), {.position = {0, height * 0.22f, 0}});
    AddCylinder(pine, height * 0.22f, 0, height * 0.5f, 6, Own(0x2F8A57), {.position = {0, height * 0.5f, 0}});
    Place(mesh, pine, at);
}

void AddHouse(Mesh& mesh, RandomSource& random, const Placement& at) {
    constexpr std::array<uint32_t, 4> walls{0xF4E9D8, 0xF7D9A8, 0xD9ECF2, 0xF2C7C1};
    constexpr std::array<uint32_t, 3> roofs{0xD2553C, 0x3D6FB6, 0xB5462F};
    const float width = random.Float(8, 12), depth = random.Float(7, 10), height = random.Float(6, 9);
    Mesh house;
    // The index relies on Int leaving out its upper bound: 0 to 3 for the four walls, and likewise
    // 0 to 2 for the three roofs below.
    AddBox(house, {width, height, depth}, Own(walls[static_cast<size_t>(random.Int(0, 4))]),
           {.position = {0, height / 2, 0}});
    // A gable roof: a box on its edge, sunk into the walls.
    const float ridge = depth * 0.72f;
    // On its edge, the square section reaches half its diagonal from the centre. With a depth of
    // 10 the side is 7.2 and the reach about 5.09, just past the walls' 5. Since the centre is
    // level with the wall tops, the upper half makes the gable and the lower half is inside the
    // house, but for the overhang of 0.5 at either end.
    AddBox(house, {width + 1, ridge, ridge}, Own(roofs[static_cast<size_t>(random.Int(0, 3))]),
           {.position = {0, height, 0}, .rotation = Quat::Euler(45, 0, 0)});
    // Being 0.2 thick and centred 0.05 outside the wall, the door stands out by 0.15 and sinks in
    // by 0.05. A back flush with the wall would put two faces in one plane, where they flicker.
    AddBox(house, {1.6f, 2.4f, 0.2f}, Own(0x3A3F4A), {.position = {0, 1.2f, -depth / 2 - 0.05f}});
    AddBox(house, {1.5f, 1.5f, 0.2f}, Own(0x5FB3E6), {.position = {width * 0.28f, height * 0.55f, -depth / 2 - 0.05f}});
    Place(mesh, house, at);
}

void AddHut(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float size = random.Float(6, 8);
    Mesh hut;
    AddCylinder(hut, size * 0.5f, size * 0.5f, size * 0.55f, 6, Own(0xC9A26B));
    AddCylinder(hut, size * 0.8f, 0, size * 0.6f, 6, Own(0xE0C47A), {.position = {0, size * 0.55f, 0}});
    AddBox(hut, {1.4f, 2, 0.3f}, Own(0x4A3424), {.position = {0, 1, -size * 0.48f}});
    Place(mesh, hut, at);
}

// Each band's top radius is the next one's bottom radius, from 3.4 through 3.05 down to 2, which
// is also the lamp's, so the tower tapers without steps. Four bands of 5 put the lamp at 20, and
// its own 2.4 puts the cap at 22.4, so a change to the bands has to move both. It draws no random
// numbers, hence the unnamed parameter.
void AddLighthouse(Mesh& mesh, RandomSource&, const Placement& at) {
    Mesh tower;
    for (int band = 0; band < 4; ++band)
        AddCylinder(tower, 3.4f - band * 0.35f, 3.05f - band * 0.35f, 5, 8, Own(band % 2 ? 0xF4F4F0 : 0xD9362B),
                    {.position = {0, band * 5.0f, 0}});
    AddCylinder(tower, 2, 2, 2.4f, 8, {.color = Color::Hex(0xFFE9A0), .glow = 255}, {.position = {0, 20, 0}});
    AddCylinder(tower, 2.6f, 0, 2.2f, 8, Own(0xD9362B), {.position = {0, 22.4f, 0}});
    Place(mesh, tower, at);
}

// A cherry in bloom: a crooked trunk under puffs of pink.
void AddBlossom(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float height = random.Float(5, 7);
    Mesh tree;
    AddCylinder(tree, 0.6f, 0.35f, height, 5, Own(0x5A3A2E), {.rotation = Quat::Euler(random.Float(-10, 10), 0, 0)});
    constexpr std::array<uint32_t, 3> pinks{0xF7B8CF, 0xF49AC1, 0xFBD3E0};
    for (int puff = 0; puff < 4; ++puff) {
        const Vec3 spot{random.Float(-2.2f, 2.2f), height + random.Float(-0.8f, 1.2f), random.Float(-2.2f, 2.2f)};
        // With four puffs and three pinks, the last puff takes the first one's colour again.
        AddBall(tree, random.Float(2, 3), 6, 3, Own(pinks[static_cast<size_t>(puff % 3)]), {.position = spot});
    }
    Place(mesh, tree, at);
}

// A whitewashed cube of a house with a blue door and shutters, and a flat roof.
void AddWhiteHouse(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float width = random.Float(6, 9), depth = random.Float(6, 8), height = random.Float(5, 8);
    Mesh house;
    AddBox(house, {width, height, depth}, Own(0xF8F6F0), {.position = {0, height / 2, 0}});
    // The roof slab reaches 0.2 past the walls on each side and sinks 0.05 into them, from height
    // - 0.05 to height + 0.45.
    AddBox(house, {width + 0.4f, 0.5f, depth + 0.4f}, Own(0xE9E4DA), {.position = {0, height + 0.2f, 0}});
    AddBox(house, {1.6f, 2.6f, 0.2f}, Own(0x1F5FB8), {.position = {0, 1.3f, -depth / 2 - 0.05f}});
    AddBox(house, {1.3f, 1.3f, 0.2f}, Own(0x2E7BD6), {.position = {width * 0.28f, height * 0.6f, -depth / 2 - 0.05f}});
    Place(mesh, house, at);
}

void AddCypress(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float height = random.Float(9, 13);
    Mesh tree;
    AddCylinder(tree, 0.4f, 0.3f, 1.5f, 5, Own(0x6E4A30));
    // The pairs are (radius, height). The profile starts at 1, below the top of the 1.5 trunk, so
    // that the two overlap, and it ends on the axis to close the tip.
    AddLathe(tree, std::array<Vec2, 4>{{{0, 1}, {1.3f, height * 0.35f}, {1, height * 0.75f}, {0, height}}}, 6,
             Own(0x2F5E36));
    Place(mesh, tree, at);
}

// A beach parasol over a towel, its canopy striped white and a colour of the beach's own.
void AddParasol(Mesh& mesh, RandomSource& random, const Placement& at) {
    constexpr std::array<uint32_t, 5> colours{0xFF5252, 0xFFD740, 0x29B6F6, 0xFF8A3D, 0x1F5FB8};
    constexpr std::array<uint32_t, 4> towels{0xFF6F91, 0x4DD0E1, 0xFFF176, 0xAED581};
    const uint32_t colour = colours[static_cast<size_t>(random.Int(0, colours.size()))];
    Mesh parasol;
    AddBox(parasol, {2.2f, 0.12f, 4.2f}, Own(towels[static_cast<size_t>(random.Int(0, towels.size()))]),
           {.position = {2.2f, 0.06f, 0.5f}});
    AddCylinder(parasol, 0.14f, 0.14f, 4.4f, 4, Own(0xF4F4F0));
    constexpr int panels = 8;
    constexpr float rim = 3.4f, rimHeight = 3.6f, apex = 4.6f;
    for (int panel = 0; panel < panels; ++panel) {
        const float a0 = 6.2831853f * static_cast<float>(panel) / panels;
        const float a1 = 6.2831853f * static_cast<float>(panel + 1) / panels;
        // Each panel is one triangle from the apex to two neighbouring points of the rim. Even
        // panels wear the drawn colour and odd ones white, so the number of panels has to stay
        // even, or the last would match the first beside it.
        AddFacing(parasol, {0, apex, 0}, {rim * std::sin(a0), rimHeight, rim * std::cos(a0)},
                  {rim * std::sin(a1), rimHeight, rim * std::cos(a1)}, Own(panel % 2 ? 0xFAFAF5 : colour), Vec3::up);
    }
    Place(mesh, parasol, at);
}

// A whitewashed house of the islands with a little blue dome on its roof.
void AddDomedHouse(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float size = random.Float(6, 8), height = random.Float(5, 7);
    Mesh house;
    AddBox(house, {size, height, size}, Own(0xF8F6F0), {.position = {0, height / 2, 0}});
    AddLathe(house, std::array<Vec2, 4>{{{size * 0.34f, 0}, {size * 0.31f, 1.4f}, {size * 0.18f, 2.4f}, {0, 2.8f}}}, 8,
             Own(0x1F5FB8), {.position = {0, height, 0}});
    AddBox(house, {1.6f, 2.6f, 0.2f}, Own(0x1F5FB8), {.position = {0, 1.3f, -size / 2 - 0.05f}});
    Place(mesh, house, at);
}

// A squat olive: a gnarled trunk under a wide, silvery crown.
void AddOlive(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float height = random.Float(3, 4.5f);
    Mesh tree;
    AddCylinder(tree, 0.7f, 0.45f, height, 5, Own(0x6B5A48), {.rotation = Quat::Euler(random.Float(-12, 12), 0, 0)});
    AddBall(tree, random.Float(2.8f, 3.6f), 6, 3, Own(random.Int(0, 2) ? 0x8FA56A : 0x7E955C),
            {.position = {0, height + 1, 0}, .scale = {1.2f, 0.7f, 1.1f}});
    Place(mesh, tree, at);
}

// A stone lantern of the shrines, its light box lit so that it shows at night.
void AddLantern(Mesh& mesh, RandomSource&, const Placement& at) {
    Mesh lantern;
    // The heights are stacked by hand: the foot ends at 0.6, the post at 2.8, the shelf runs from
    // 2.75 to 3.05 and the light box up to 4.05, where the cap begins. Changing one part means
    // moving those above it.
    AddCylinder(lantern, 1.1f, 0.9f, 0.6f, 6, Own(0x9A9590));
    AddCylinder(lantern, 0.35f, 0.35f, 2.2f, 6, Own(0x8C8782), {.position = {0, 0.6f, 0}});
    AddBox(lantern, {1.5f, 0.3f, 1.5f}, Own(0x9A9590), {.position = {0, 2.9f, 0}});
    AddBox(lantern, {1, 1, 1}, {.color = Color::Hex(0xFFD27A), .glow = 255}, {.position = {0, 3.55f, 0}});
    AddCylinder(lantern, 1.4f, 0, 1, 4, Own(0x7D7873), {.position = {0, 4.05f, 0}, .rotation = Quat::Euler(0, 45, 0)});
    Place(mesh, lantern, at);
}

// A small red gate of a shrine on the hillside.
void AddShrine(Mesh& mesh, RandomSource& random, const Placement& at) {
    const float span = random.Float(4, 5.5f), height = span * 1.1f;
    Mesh gate;
    for (const float side : {-1.0f, 1.0f})
        AddCylinder(gate, 0.35f, 0.3f, height, 6, Own(0xD9362B), {.position = {side * span / 2, 0, 0}});
    // The lower beam passes each post's centre by 0.5 and the upper one by 1, whatever span was
    // drawn.
    AddBox(gate, {span + 1, 0.4f, 0.5f}, Own(0xD9362B), {.position = {0, height - 1, 0}});
    AddBox(gate, {span + 2, 0.5f, 0.8f}, Own(0x23272E), {.position = {0, height + 0.2f, 0}});
    Place(mesh, gate, at);
}

// A rowing boat pulled up on the sand, keel up.
void AddDinghy(Mesh& mesh, RandomSource& random, const Placement& at) {
    constexpr std::array<uint32_t, 3> hulls{0x3D6FB6, 0xD2553C, 0x2E9440};
    Mesh boat;
    // A round shell stretched 2.6 times along z: the radius of 1.3 makes it 2.6 across and 6.76
    // long. The profile closes at the top, so the bottom of the hull is uppermost and the keel
    // lies along it.
    AddLathe(boat, std::array<Vec2, 3>{{{1.3f, 0}, {1.1f, 0.7f}, {0, 1}}}, 8,
             Own(hulls[static_cast<size_t>(random.Int(0, hulls.size()))]), {.scale = {1, 1, 2.6f}});
    AddBox(boat, {0.3f, 0.2f, 5.4f}, Own(0xF4F4F0), {.position = {0, 0.95f, 0}});
    Place(mesh, boat, at);
}

// Cargo waiting on a quay: a stack of crates and a barrel or two.
void AddCrates(Mesh& mesh, RandomSource& random, const Placement& at) {
    Mesh cargo;
    AddBox(cargo, {2.4f, 2.4f, 2.4f}, Own(0xB0814F), {.position = {0, 1.2f, 0}});
    AddBox(cargo, {2.2f, 2.2f, 2.2f}, Own(0xC39460),
           {.position = {2.5f, 1.1f, 0.3f}, .rotation = Quat::Euler(0, random.Float(-20, 20), 0)});
    // The first crate's height of 2.4 plus half of this one's 2 gives the 3.4, so that it rests on
    // top.
    AddBox(cargo, {2, 2, 2}, Own(0xA87445),
           {.position = {0.6f, 3.4f, 0.1f}, .rotation = Quat::Euler(0, random.Float(-30, 30), 0)});
    // One or two, as the upper bound is left out. Standing 2 apart with a radius of 0.9, a pair
    // doesn't touch.
    const int barrels = random.Int(1, 3);
    for (int barrel = 0; barrel < barrels; ++barrel)
        AddCylinder(cargo, 0.9f, 0.9f, 2, 8, Own(barrel % 2 ? 0x3D6FB6 : 0x8A4B2E),
                    {.position = {-2.2f, 0, -1.2f + static_cast<float>(barrel) * 2}});
    Place(mesh, cargo, at);
}

// The builders share one signature so that any of them can be handed over to here. There is no
// default case: a value without a case adds nothing, so a new Prop needs its own line. The
// builders draw different amounts from `random`, so the prop that is picked also shifts those
// after it.
void AddProp(Mesh& mesh, Prop prop, RandomSource& random, const Placement& at) {
    switch (prop) {
    case Prop::Crates:
        return AddCrates(mesh, random, at);
    case Prop::Parasol:
        return AddParasol(mesh, random, at);
    case Prop::DomedHouse:
        return AddDomedHouse(mesh, random, at);
    case Prop::Olive:
        return AddOlive(mesh, random, at);
    case Prop::Lantern:
        return AddLantern(mesh, random, at);
    case Prop::Shrine:
        return AddShrine(mesh, random, at);
    case Prop::Dinghy:
        return AddDinghy(mesh, random, at);
    case Prop::Blossom:
        return AddBlossom(mesh, random, at);
    case Prop::WhiteHouse:
        return AddWhiteHouse(mesh, random, at);
    case Prop::Cypress:
        return AddCypress(mesh, random, at);
    case Prop::Palm:
        return AddPalm(mesh, random, at);
    case Prop::Rock:
        return AddRock(mesh, random, at);
    case Prop::Pine:
        return AddPine(mesh, random, at);
    case Prop::House:
        return AddHouse(mesh, random, at);
    case Prop::Hut:
        return AddHut(mesh, random, at);
    case Prop::Lighthouse:
        return AddLighthouse(mesh, random, at);
    }
}

// Bands ahead of the shore under the water, so that the slope meets the sea floor out of sight.
constexpr float underwaterReach = 6, underwaterDepth = 4;

// The bands of a slope must be listed with rising `reach`, since HeightAt stops at the first that
// holds the distance. The last band is the land and the one before it ends at the land's edge.
// Props are picked evenly from their list, so repeats act as weights: three palms in five for the
// first row, one lighthouse in fourteen for the second. The third row gives no shore strip, and
// the empty default places nothing there.
const std::vector<CoastLook> looks{
    {.name = "SunnyCove",
     .slope = {{6, 0.6f, Color::Hex(0xE8D29A)},
               {28, 2, Color::Hex(0xF6E3AE)},
               {36, 3.4f, Color::Hex(0x8FCB5A)},
               {260, 5, Color::Hex(0x6FB44A)}},
     .props = {Prop::Palm, Prop::Palm, Prop::Palm, Prop::Rock, Prop::Hut},
     .propsPer100 = 12,
     .shore = {.props = {Prop::Parasol, Prop::Parasol, Prop::Parasol, Prop::Dinghy}, .from = 8, .to = 24, .per100 = 6}},
    {.name = "OldHarbour",
     .slope = {{0.6f, 3, Color::Hex(0x9A9184)}, {30, 3.2f, Color::Hex(0xC9B79C)}, {260, 4, Color::Hex(0x86B957)}},
     // Mostly houses, with a lighthouse now and then.
     .props = {Prop::House, Prop::House, Prop::House, Prop::House, Prop::House, Prop::House, Prop::House, Prop::House,
               Prop::House, Prop::House, Prop::House, Prop::Pine, Prop::Pine, Prop::Lighthouse},
     .propsPer100 = 16,
     // The quay's cargo and the boats drawn up on it.
     .shore = {.props = {Prop::Crates, Prop::Crates, Prop::Dinghy}, .from = 4, .to = 22, .per100 = 5}},
    {.name = "RedCliffs",
     // Strata of red rock, each band a shade of its own.
     .slope = {{1.5f, 5, Color::Hex(0x9C4F34)},
               {3, 10, Color::Hex(0xC06A45)},
               {4.5f, 14, Color::Hex(0xA4553A)},
               {7, 20, Color::Hex(0xCF7A50)},
               {12, 22, Color::Hex(0x7FA04A)},
               {260, 24, Color::Hex(0x6A9141)}},
     .props = {Prop::Pine, Prop::Pine, Prop::Rock, Prop::Pine},
     .propsPer100 = 14},
};

} // namespace

std::span<const CoastLook> CoastLooks() {
    return looks;
}

// The slope's corners come from the angles, the radius and the look, while the seed touches only
// its shades and the props. Two stretches of one look that share an end angle therefore meet
// there, whatever their seeds.
std::shared_ptr<Mesh> MakeCoastMesh(const CoastLook& look, float shoreRadius, float fromDegrees, float toDegrees,
                                    uint32_t seed) {
    auto mesh = std::make_shared<Mesh>();
    RandomSource random(seed);
    const float arc = toDegrees - fromDegrees;
    // Steps of at most 1.5 degrees that divide the arc evenly: 40 degrees gives 26.7, so 27 steps
    // of about 1.48. The floor of 1 keeps the divisions by `steps` valid for an empty arc.
    const int steps = std::max(1, static_cast<int>(std::ceil(arc / 1.5f)));

    // The slope, band by band, each facing the water and the sky. Each step's colour wavers a little, as faceted
    // ground does in the light.
    for (int step = 0; step < steps; ++step) {
        const float a0 = fromDegrees + arc * static_cast<float>(step) / static_cast<float>(steps);
        const float a1 = fromDegrees + arc * static_cast<float>(step + 1) / static_cast<float>(steps);
        // A unit step back toward the origin plus one up, so a direction halfway between the water
        // and the sky. It suits both a steep cliff band and nearly level land.
        const Vec3 facing = AtAngle((a0 + a1) / 2, -1, 0) + Vec3{0, 1, 0};
        float lastReach = -underwaterReach, lastHeight = -underwaterDepth;
        for (const CoastLook::Band& band : look.slope) {
            const Paint paint{.color = band.color.Shaded(random.Float(0.94f, 1.04f))};
            // a and b lie on the band's lower edge, c and d on its upper one, and the two
            // triangles share the diagonal from a to c.
            const Vec3 a = AtAngle(a0, shoreRadius + lastReach, lastHeight);
            const Vec3 b = AtAngle(a1, shoreRadius + lastReach, lastHeight);
            const Vec3 c = AtAngle(a1, shoreRadius + band.reach, band.height);
            const Vec3 d = AtAngle(a0, shoreRadius + band.reach, band.height);
            AddFacing(*mesh, a, b, c, paint, facing);
            AddFacing(*mesh, a, c, d, paint, facing);
            lastReach = band.reach;
            lastHeight = band.height;
        }
    }

    // The life at the water's edge, on the strip of the slope that the look gives it.
    const float length = shoreRadius * arc * 0.017453292f;
    const int shoreCount = static_cast<int>(std::round(length * look.shore.per100 / 100));
    // Each prop has its own slice of the arc and keeps to the middle eight tenths, so the angles
    // of neighbours stay at least a fifth of a slice apart. With a count of 0 the loop doesn't
    // run, and nothing is divided by it.
    for (int prop = 0; prop < shoreCount && !look.shore.props.empty(); ++prop) {
        const float angle =
            fromDegrees + arc * (static_cast<float>(prop) + random.Float(0.1f, 0.9f)) / static_cast<float>(shoreCount);
        const float reach = random.Float(look.shore.from, look.shore.to);
        const Quat toSea = Quat::Euler(0, angle + 180 + random.Float(-40, 40), 0);
        // Set 0.1 into the slope, as a level base on tilted ground would show a gap on its lower
        // side.
        AddProp(*mesh, random.Pick(look.shore.props), random,
                {.position = AtAngle(angle, shoreRadius + reach, look.HeightAt(reach) - 0.1f), .rotation = toSea});
    }

    // What stands on the land, a little back from its edge and never in the water.
    if (!look.props.empty() && look.slope.size() >= 2) {
        // The edge is where the last band but one ends, hence the check for two bands above.
        const CoastLook::Band& edge = look.slope[look.slope.size() - 2];
        const CoastLook::Band& land = look.slope.back();
        const int count = static_cast<int>(std::round(length * look.propsPer100 / 100));
        for (int prop = 0; prop < count; ++prop) {
            const float angle =
                fromDegrees + arc * (static_cast<float>(prop) + random.Float(0.1f, 0.9f)) / static_cast<float>(count);
            const float reach = edge.reach + random.Float(6, 110);
            // On the first look the land runs from 36 at height 3.4 to 260 at height 5, so a reach
            // of 92 is a quarter of the way and gives 3.8. Props go up to 110 past the edge, so
            // the last band has to be at least that wide to hold them.
            const float height = Lerp(edge.height, land.height, (reach - edge.reach) / (land.reach - edge.reach));
            // Facing the water, give or take.
            const Quat toSea = Quat::Euler(0, angle + 180 + random.Float(-25, 25), 0);
            AddProp(*mesh, random.Pick(look.props), random,
                    {.position = AtAngle(angle, shoreRadius + reach, height - 0.3f), .rotation = toSea});
        }
    }
    // Both work on the finished mesh and have to stay after the last prop, or the bounds would
    // leave some of it out.
    MeshFaces::FlatNormals(*mesh, 0);
    mesh->FitBounds();
    return mesh;
}

// Walks the bands outward and blends between the ends of the one that holds `inland`. On the first
// look, 17 lies halfway between 6 and 28, so the height is halfway between 0.6 and 2, at 1.3.
// Before the underwater start it gives the starting depth, and past the last band that band's
// height.
float CoastLook::HeightAt(float inland) const {
    float lastReach = -underwaterReach, lastHeight = -underwaterDepth;
    if (inland <= lastReach)
        return lastHeight;
    for (const Band& band : slope) {
        if (inland <= band.reach)
            return Lerp(lastHeight, band.height, (inland - lastReach) / (band.reach - lastReach));
        lastReach = band.reach;
        lastHeight = band.height;
    }
    return lastHeight;
}

// Calls neither FlatNormals nor FitBounds, which MakeCoastMesh runs once after all its props, so
// finishing the mesh is left to the caller.
void AddCoastProp(Mesh& mesh, CoastLook::Prop prop, RandomSource& random, const Placement& at) {
    AddProp(mesh, prop, random, at);
}

std::shared_ptr<Material> MakeCoastMaterial() {
    Palette palette{};
    palette.fill(Color::white);
    return PaletteMaterial("Coast", palette);
}
