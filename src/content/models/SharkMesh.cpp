#include "content/models/SharkModels.h"

namespace {

Paint Tone(SharkTone tone, uint8_t hinge = 0) {
    return {.paletteEntry = static_cast<uint8_t>(tone), .hinge = hinge};
}

Paint Own(uint32_t rgb, uint8_t hinge = 0) {
    return {.color = Color::Hex(rgb), .hinge = hinge};
}

constexpr uint8_t onJaw = 255;
constexpr uint32_t eyeWhite = 0xFFFFFF, pupilBlack = 0x161616, toothWhite = 0xFFFBEE;
constexpr uint32_t mouthPink = 0xC84A62, tonguePink = 0xEE7F90; // Comic, never raw.

// Turns a flat outline in x-y upright, its x running along the spine.
const Quat upright = Quat::AngleAxis(-90, Vec3::up);
// Lays a flat outline level, its y running along the spine.
const Quat level = Quat::AngleAxis(90, Vec3::right);

// The body from the root of the tail to the snout: half width, half height, and how far its middle rises.
struct Station {
    float z, width, height, rise;
};
constexpr std::array<Station, 13> stations{{
    {-0.45f, 0.026f, 0.036f, 0.010f},
    {-0.36f, 0.048f, 0.064f, 0.006f},
    {-0.25f, 0.082f, 0.096f, 0.003f},
    {-0.12f, 0.122f, 0.126f, 0},
    {0.02f, 0.158f, 0.146f, 0},
    {0.15f, 0.180f, 0.154f, 0},
    {0.28f, 0.190f, 0.148f, 0},
    {0.39f, 0.184f, 0.132f, 0.004f},
    {0.49f, 0.164f, 0.108f, 0.010f},
    {0.57f, 0.134f, 0.082f, 0.015f},
    {0.635f, 0.094f, 0.056f, 0.020f},
    {0.68f, 0.050f, 0.032f, 0.022f},
    {0.70f, 0, 0, 0.022f},
}};
// The lower jaw from its hinge to its chin: its width as a share of the head's, its depth and the height of its top.
struct JawStation {
    float z, widthShare, depth, top;
};
constexpr std::array<JawStation, 5> jawStations{{{0.33f, 0.80f, 0.045f, -0.066f},
                                                 {0.44f, 0.86f, 0.056f, -0.070f},
                                                 {0.54f, 0.84f, 0.052f, -0.068f},
                                                 {0.615f, 0.78f, 0.042f, -0.063f},
                                                 {0.655f, 0.62f, 0.030f, -0.058f}}};

constexpr float bellyFlattening = 0.8f; // The underside is flatter than the back.
constexpr int rimPoints = 18;

class SharkBuilder {
public:
    explicit SharkBuilder(const SharkLook& look) : look(look) {}

    std::shared_ptr<Mesh> Build() {
        AddBody();
        AddFins();
        AddJaw();
        AddTeeth();
        AddFace();
        const JawStation& hinge = jawStations.front();
        mesh->joints = {.spineCenter = 0.2f,
                        .spineLength = 0.2f + sharkLength / 2,
                        .hingePoint = {0, hinge.top * look.depth, hinge.z}};
        mesh->FitBounds();
        return mesh;
    }

private:
    Station BodyAt(float z) const {
        const auto after = std::ranges::find_if(stations, [z](const Station& s) { return s.z >= z; });
        const Station& to = after == stations.end() ? stations.back() : *after;
        const Station& from = after == stations.begin() || after == stations.end() ? to : *std::prev(after);
        const float t = InverseLerp(from.z, to.z, z);
        return {z, Lerp(from.width, to.width, t) * look.girth, Lerp(from.height, to.height, t) * look.depth,
                Lerp(from.rise, to.rise, t)};
    }

    // Half the jaw's width and the height of its top, at the jaw's station nearest to z.
    Vec2 JawEdgeAt(float z) const {
        const JawStation& s =
            *std::ranges::min_element(jawStations, {}, [z](const JawStation& j) { return std::abs(j.z - z); });
        return {BodyAt(z).width * s.widthShare, s.top * look.depth};
    }

    // On the body's skin at z, `around` degrees from the top toward +x.
    Vec3 OnSkin(float z, float around) const {
        const Station at = BodyAt(z);
        const float y = std::cos(Radians(around));
        return {std::sin(Radians(around)) * at.width, at.rise + y * at.height * (y < 0 ? bellyFlattening : 1), z};
    }

    void AddBody() {
        std::vector<Vec2> rim;
        std::vector<Paint> bands;
        rim.reserve(rimPoints);
        bands.reserve(rimPoints);
        for (int i = 0; i < rimPoints; ++i) {
            const float angle = 2 * pi * static_cast<float>(i) / rimPoints;
            const float y = std::cos(angle);
            rim.push_back({std::sin(angle), y < 0 ? y * bellyFlattening : y});
            // The pale belly ends in a crisp line along each flank.
            const bool isBelly = std::cos(angle + pi / rimPoints) < -0.4f;
            bands.push_back(Tone(isBelly ? SharkTone::Belly : SharkTone::Back));
        }
        std::vector<Section> sections;
        sections.reserve(stations.size());
        for (const Station& s : stations)
            sections.push_back(
                {.z = s.z, .scale = {s.width * look.girth, s.height * look.depth}, .offset = {0, s.rise}});
        AddLoft(*mesh, rim, sections, Tone(SharkTone::Back), {}, bands);
    }

    void AddFin(std::vector<Vec2> outline, float scale, float thickness, const Placement& at) {
        for (Vec2& point : outline)
            point *= scale;
        AddSlab(*mesh, outline, thickness, Tone(SharkTone::Fins), at);
    }

    void AddFins() {
        const float fins = look.fins;
        const float top = OnSkin(0.04f, 0).y;
        AddFin({{0.13f, -0.03f}, {0.0f, 0.2f}, {-0.065f, 0.215f}, {-0.05f, 0.1f}, {-0.12f, -0.03f}}, fins, 0.034f,
               {.position = {0, top - 0.01f, 0.04f}, .rotation = upright});
        AddFin({{0.035f, -0.02f}, {-0.01f, 0.05f}, {-0.035f, 0.052f}, {-0.04f, -0.02f}}, fins, 0.018f,
               {.position = {0, OnSkin(-0.3f, 0).y - 0.005f, -0.3f}, .rotation = upright});
        AddFin({{0.03f, 0.02f}, {-0.02f, -0.045f}, {-0.04f, -0.045f}, {-0.04f, 0.02f}}, fins, 0.016f,
               {.position = {0, OnSkin(-0.32f, 180).y + 0.005f, -0.32f}, .rotation = upright});
        // The tail's upper lobe is the longer, as on any shark drawn for children.
        AddFin({{0.05f, 0.03f},
                {-0.2f, 0.25f},
                {-0.25f, 0.245f},
                {-0.13f, 0.045f},
                {-0.14f, -0.01f},
                {-0.19f, -0.15f},
                {-0.145f, -0.15f},
                {0.05f, -0.03f}},
               look.tail, 0.03f, {.position = {0, stations.front().rise, stations.front().z}, .rotation = upright});
        // Keels either side of the tail's root, which give it some breadth from above.
        const int keels = mesh->TriangleCount();
        AddFin({{0, 0.05f}, {0.05f, -0.03f}, {0.045f, -0.08f}, {0, -0.06f}}, look.tail, 0.012f,
               {.position = {stations.front().width * look.girth * 0.6f, stations.front().rise, stations.front().z},
                .rotation = level});
        MirrorX(*mesh, keels);

        const int sideFins = mesh->TriangleCount();
        const Vec3 shoulder = OnSkin(0.24f, 100); // High enough to break the surface beside a shark that swims awash.
        AddFin({{-0.02f, 0.08f}, {0.25f, -0.07f}, {0.255f, -0.125f}, {0.1f, -0.06f}, {-0.02f, -0.05f}}, fins, 0.024f,
               {.position = shoulder - Vec3{0.02f, 0, 0}, .rotation = Quat::AngleAxis(-14, Vec3::forward) * level});
        const Vec3 hip = OnSkin(-0.2f, 140);
        AddFin({{-0.01f, 0.04f}, {0.08f, -0.03f}, {0.07f, -0.055f}, {-0.01f, -0.03f}}, fins, 0.016f,
               {.position = hip - Vec3{0.01f, 0, 0}, .rotation = Quat::AngleAxis(-30, Vec3::forward) * level});
        MirrorX(*mesh, sideFins);
    }

    // The lower jaw and the mouth that it closes over. Everything here swings on the hinge.
    void AddJaw() {
        std::vector<Vec2> rim;
        std::vector<Paint> bands;
        constexpr int points = 7; // A half disc: flat on top, where the tongue is.
        rim.reserve(points);
        bands.reserve(points);
        for (int i = 0; i < points; ++i) {
            const float angle = pi * static_cast<float>(i) / (points - 1);
            rim.push_back({std::cos(angle), -std::sin(angle)});
            bands.push_back(i == points - 1 ? Own(tonguePink, onJaw) : Tone(SharkTone::Belly, onJaw));
        }
        std::vector<Section> sections;
        sections.reserve(jawStations.size());
        for (const JawStation& s : jawStations)
            sections.push_back({.z = s.z,
                                .scale = {BodyAt(s.z).width * s.widthShare, s.depth * look.depth},
                                .offset = {0, s.top * look.depth}});
        AddLoft(*mesh, rim, sections, Tone(SharkTone::Belly, onJaw), {}, bands);

        // The roof of the mouth, which only shows when the jaw drops.
        std::vector<Vec2> roof;
        roof.reserve(jawStations.size() * 2);
        for (const JawStation& s : jawStations)
            roof.push_back({BodyAt(s.z).width * s.widthShare * 0.9f, s.z});
        for (auto s = jawStations.rbegin(); s != jawStations.rend(); ++s)
            roof.push_back({-BodyAt(s->z).width * s->widthShare * 0.9f, s->z});
        AddSlab(*mesh, roof, 0.006f, Own(mouthPink),
                {.position = {0, BodyAt(0.5f).rise - 0.09f * look.depth, 0}, .rotation = level});
    }

    void AddTeeth() {
        const int upper = std::max(look.teeth, 2);
        const Quat down = Quat::AngleAxis(180, Vec3::right);
        const int first = mesh->TriangleCount();
        for (int i = 0; i < upper; ++i) {
            const float z = Lerp(0.42f, 0.645f, static_cast<float>(i) / static_cast<float>(upper - 1));
            const Vec2 edge = JawEdgeAt(z);
            AddCylinder(*mesh, 0.013f, 0, 0.034f, 3, Own(toothWhite),
                        {.position = {edge.x - 0.006f, edge.y - 0.016f, z}, .rotation = down});
        }
        for (int i = 0; i < upper - 1; ++i) {
            const float z = Lerp(0.44f, 0.63f, (static_cast<float>(i) + 0.5f) / static_cast<float>(upper - 1));
            const Vec2 edge = JawEdgeAt(z);
            AddCylinder(*mesh, 0.012f, 0, 0.03f, 3, Own(toothWhite, onJaw), {.position = {edge.x * 0.82f, edge.y, z}});
        }
        MirrorX(*mesh, first);
    }

    // Eyes high on the head, so that they read from above, under brows that mean business.
    void AddFace() {
        const int first = mesh->TriangleCount();
        const float eyeRadius = 0.045f * look.eyes;
        Vec3 eye = OnSkin(0.47f, 52);
        eye.x *= 0.93f; // Sunk a little into the head.
        eye.y *= 0.93f;
        AddBall(*mesh, eyeRadius, 10, 5, Own(eyeWhite), {.position = eye});
        const Vec3 gaze = Vec3{0.3f, 0.8f, 0.52f}.Normalized();
        AddBall(*mesh, eyeRadius * 0.52f, 8, 4, Own(pupilBlack), {.position = eye + gaze * eyeRadius * 0.62f});
        AddBox(*mesh, Vec3{0.085f, 0.012f, 0.03f} * look.eyes, Tone(SharkTone::Markings),
               {.position = eye + Vec3{-0.008f, eyeRadius * 0.88f, 0.006f},
                .rotation = Quat::AngleAxis(24, Vec3::forward) * Quat::AngleAxis(-12, Vec3::up)});
        for (const float z : {0.2f, 0.245f, 0.29f}) {
            const Vec3 slit = OnSkin(z, 92);
            AddBox(*mesh, {0.012f, 0.08f * look.depth, 0.013f}, Tone(SharkTone::Markings),
                   {.position = slit, .rotation = Quat::AngleAxis(-8, Vec3::right)});
        }
        MirrorX(*mesh, first);
    }

    const SharkLook& look;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

} // namespace

std::shared_ptr<Mesh> MakeSharkMesh(const SharkLook& look) {
    return SharkBuilder(look).Build();
}
