/*
 * Holds the text of the shaders, builds them into programs and looks up where their settings live.
 * The mesh, flat and sky programs are built in the constructor; a sea program is built the first
 * time its combination of shores and haze is asked for, and then kept. Samplers are tied to their
 * texture units here, so drawing code only has to bind the textures to those units. Construction,
 * the first call for each sea and destruction all make GL calls and need the context to be
 * current.
 */
#include "platform/render/Programs.h"

#include <fmt/format.h>

namespace {

// Shared by everything lit: the ambient of the sky, the horizon and the ground, plus the sun.
const char* const lightFunctions = R"(
uniform vec3 uSkyColor, uEquatorColor, uGroundColor, uSunColor, uSunDirection;
vec3 Light(vec3 normal) {
    float up = normal.y;
    vec3 ambient = up > 0.0 ? mix(uEquatorColor, uSkyColor, up) : mix(uEquatorColor, uGroundColor, -up);
    return ambient + uSunColor * max(dot(normal, -uSunDirection), 0.0);
}
)";

// The hinge turns first, about the x axis through uHingePoint, by the pose's angle times the
// vertex's own weight. The bend then shifts x by where the turned vertex lies along the spine:
// with a spine of (1, 4), a vertex at z = -1 has u = -0.5, and a bend of 0.2 moves it 0.2 * 0.25 *
// 4 = 0.2. Sway acts only where u is below 0. Without bend or sway the division by the spine's
// length is skipped, so an unused spine may be zero. Palette entries above 7 read the eighth
// colour.
const char* const meshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uint aPaletteEntry;
layout(location = 5) in vec2 aGlowAndHinge;

uniform mat4 uViewProjection, uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uPose;  // Bend, sway, sway phase in beats, hinge angle in radians.
uniform vec2 uSpine; // The z that stays, and the length back to the tail.
uniform vec3 uHingePoint;
uniform vec4 uPalette[8];
uniform vec4 uColor;
uniform vec4 uTextureTransform; // Offset, then scale.
uniform int uIsLit;
uniform vec3 uEye;
uniform float uFogDensity;

out vec2 vUv;
out vec4 vColor;
flat out vec3 vLight; // Flat, so that each face takes one shade.
out vec3 vWorld;
out float vFog;

void main() {
    vec3 position = aPosition;
    vec3 normal = aNormal;
    float hinge = aGlowAndHinge.y;
    if (hinge > 0.0 && uPose.w != 0.0) {
        float angle = uPose.w * hinge;
        float c = cos(angle), s = sin(angle);
        vec2 arm = position.yz - uHingePoint.yz;
        position.yz = uHingePoint.yz + vec2(arm.x * c - arm.y * s, arm.x * s + arm.y * c);
        normal.yz = vec2(normal.y * c - normal.z * s, normal.y * s + normal.z * c);
    }
    if (uPose.x != 0.0 || uPose.y != 0.0) {
        // u runs from 0 at the spine's fixed point to -1 at the tail's tip.
        float u = (position.z - uSpine.x) / uSpine.y;
        float back = max(-u, 0.0);
        float phase = 6.2831853 * uPose.z + 3.1415927 * u;
        float wave = sin(phase);
        float offset = uPose.x * u * u + uPose.y * back * back * wave;
        float slope = 2.0 * uPose.x * u + uPose.y * (u < 0.0 ? 2.0 * u * wave + u * u * 3.1415927 * cos(phase) : 0.0);
        position.x += offset * uSpine.y;
        normal = vec3(normal.x, normal.y, normal.z - slope * normal.x);
    }
    vec4 world = uModel * vec4(position, 1.0);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
    vUv = aUv * uTextureTransform.zw + uTextureTransform.xy;
    vColor = aColor * uPalette[min(aPaletteEntry, 7u)] * uColor;
    vec3 light = uIsLit == 1 ? Light(normalize(uNormalMatrix * normal)) : vec3(1.0);
    vLight = mix(light, vec3(1.0), aGlowAndHinge.x);
    vFog = uFogDensity > 0.0 ? 1.0 - exp(-uFogDensity * distance(world.xyz, uEye)) : 0.0;
}
)";

// The test for a depth of 0 or less comes before the division by uUnderwaterDepth, so a sea that
// shows nothing beneath it never divides by zero. With a depth of 4, a fragment 2 below the
// surface has a share of 0.5: it is mixed 0.575 of the way to the water's colour and keeps 0.75 of
// its alpha. Foam shows only in the first 0.45 units under the surface. Fog is mixed in after the
// flash, so a distant mesh that flashes still fades into the fog.
const char* const meshFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec3 vLight;
in vec3 vWorld;
in float vFog;

uniform sampler2D uTexture;
uniform float uFlash;
uniform vec3 uFogColor;
uniform int uHasWater;
uniform float uWaterHeight, uUnderwaterDepth;
uniform vec3 uWaterColor, uFoamColor;

out vec4 fragColor;

void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
    vec3 color = albedo.rgb * vLight;
    float alpha = albedo.a;
    if (uHasWater == 1) {
        float depth = uWaterHeight - vWorld.y;
        if (depth > 0.0) {
            // The sea hides what is under it, or lets it show through fading with the depth.
            if (uUnderwaterDepth <= 0.0 || depth >= uUnderwaterDepth)
                discard;
            float share = depth / uUnderwaterDepth;
            color = mix(color, uWaterColor, 0.3 + 0.55 * share);
            color = mix(color, uFoamColor, (1.0 - smoothstep(0.05, 0.45, depth)) * 0.85);
            alpha *= 1.0 - share * share;
        }
    }
    color = mix(color, vec3(1.0), uFlash);
    color = mix(color, uFogColor, vFog);
    fragColor = vec4(color, alpha);
}
)";

// There is no model matrix: positions must already be in the space that uViewProjection takes, and
// uEye in that same space for the fog to be right. At a density of 0.01, a vertex 100 units away
// is 1 - exp(-1), about 0.63, of the way to the fog's colour. A density of 0 turns fog off.
const char* const flatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uFogDensity;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vFog = uFogDensity > 0.0 ? 1.0 - exp(-uFogDensity * distance(aPosition, uEye)) : 0.0;
}
)";

// Fog changes the colour and leaves alpha alone, so the transparent parts of a texture stay
// transparent however far away they are.
const char* const flatFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    fragColor = vec4(mix(color.rgb, uFogColor, vFog), color.a);
}
)";

// One triangle that covers the screen.
const char* const screenVertex = R"(
out vec2 vClip;
void main() {
    vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

// vClip runs from -1 to 1 across the screen, so the three vectors span the view's rays without a
// matrix. Rays that point below the horizon are clamped to the horizon's colour. The square root
// makes the colour change fastest near the horizon: a direction with y = 0.25 is already half way
// to the zenith's colour.
const char* const skyFragment = R"(
in vec2 vClip;
uniform vec3 uRight, uUp, uForward; // Scaled by the view's spread.
uniform vec3 uHorizonColor, uZenithColor;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(uForward + vClip.x * uRight + vClip.y * uUp);
    float height = clamp(direction.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizonColor, uZenithColor, sqrt(height)), 1.0);
}
)";

// A square of sea around the eye, reaching out to where the view ends. Everything that is a straight function of the
// place on the water (where the patterns are read, the phase of the swell, the way to the eye) is worked out at its
// corners: interpolated, it comes out the same at every pixel, and drawn in software each pixel costs.
const char* const waterVertex = R"(
uniform mat4 uViewProjection;
uniform vec4 uPlane; // Centre x and z, half the side, height.
uniform vec3 uEye;
uniform float uTime, uPatternSize;
uniform vec3 uShoreArea; // Corner x and z, side.
out vec4 vRipples;   // Where the two layers of ripples are read.
out vec4 vBroad;     // Where the broad patches are read, then the place in the sparkles' grid.
out vec3 vToEye;
out vec3 vPhases;    // Of the swell's two waves, and of the breathing of the foam.
out vec2 vShoreMap;
void main() {
    vec2 corner = vec2(gl_VertexID % 2 == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? -1.0 : 1.0);
    vec3 world = vec3(uPlane.x + corner.x * uPlane.z, uPlane.w, uPlane.y + corner.y * uPlane.z);
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec2 p = world.xz;
    float t = uTime;
    // Two layers of the same pattern drift across each other at an angle, so that it never looks tiled.
    vRipples.xy = p / uPatternSize + vec2(0.011, 0.006) * t;
    vRipples.zw = mat2(0.8, -0.6, 0.6, 0.8) * p / (uPatternSize * 0.71) + vec2(-0.008, 0.010) * t;
    // Broad patches of lighter and darker water, which drift more slowly still.
    vBroad.xy = p / (uPatternSize * 4.3) + vec2(0.002, -0.003) * t;
    // Sparkles ride with the first layer of ripples, in cells of 3.5 units.
    vBroad.zw = p / 3.5 + vec2(0.011, 0.006) * t * uPatternSize / 3.5;
    vToEye = uEye - world;
    vPhases = vec3(dot(p, vec2(0.031, 0.018)) + t * 0.9, dot(p, vec2(-0.022, 0.035)) - t * 0.7,
                   t * 1.3 + (p.x + p.y) * 0.05);
    vShoreMap = (p - uShoreArea.xy) / uShoreArea.z;
}
)";

// Whatever depends on the settings alone comes worked out (see SeaPainter), since a software renderer would otherwise
// work it out again for every few pixels.
const char* const waterFragment = R"(
in vec4 vRipples;
in vec4 vBroad;
in vec3 vToEye;
in vec3 vPhases;
in vec2 vShoreMap;
uniform sampler2D uRipples, uPatches, uShores;
uniform float uTime;
uniform vec3 uShallowColor, uDeepColor, uFoamColor;
uniform vec3 uShading;     // How much the swell, the ripples and the patches lighten and darken the water.
uniform vec3 uWebColor;
uniform float uWebStrength;
uniform float uFlatness;   // The upward part of the ripples' normal: the calmer the sea, the more.
uniform vec3 uSunDirection, uGlintColor;
uniform float uSparkleStrength, uSparkleFade; // The fade is 1 over the distance at which sparkles are gone.
uniform float uFogDensity;
uniform vec2 uHorizon;     // Where the sea starts to fade into the horizon, and 1 over the length of that fade.
uniform vec3 uFogColor;
out vec4 fragColor;

// smoothstep(from, from + 1 / scale, x), with a product where the built-in would divide.
float Ease(float from, float scale, float x) {
    float s = clamp((x - from) * scale, 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

// sin(x) to within a thousandth, for slow waves: a parabola over each half wave, bent closer to the sine.
float Wave(float x) {
    float s = fract(x * 0.15915494 + 0.5) - 0.5;
    float y = 8.0 * s - 16.0 * s * abs(s);
    return 0.225 * (y * abs(y) - y) + y;
}

void main() {
    float t = uTime;
    vec4 a = texture(uRipples, vRipples.xy);
    vec4 b = texture(uRipples, vRipples.zw);
    float squaredDistance = dot(vToEye, vToEye);
    float inverseDistance = inversesqrt(squaredDistance);
    float distanceToEye = squaredDistance * inverseDistance;

    // 0 at a shore, 1 from the width of the shallows on.
    float shore = 1.0;
#if HAS_SHORES
    float stored = texture(uShores, vShoreMap).r;
    shore = stored * stored;
#endif
    float deep = Ease(0.0, 1.0, shore);
    vec3 color = mix(uShallowColor, uDeepColor, deep);

    // A slow swell, the ripples on it and the broad patches.
    float swell = 0.5 * Wave(vPhases.x) + 0.5 * Wave(vPhases.y);
    float ripple = a.r + b.r - 1.0;
    float patches = texture(uPatches, vBroad.xy).r - 0.5;
    color *= 1.0 + dot(uShading, vec3(swell, ripple, patches));

    // A web of pale lines, brightest in the shallows, which shows how fast the sea slides by.
    float web = Ease(0.55, 1.0 / 0.35, a.b) * Ease(0.3, 2.0, b.b) + 0.6 * Ease(0.75, 1.0 / 0.23, b.b);
    color = mix(color, uWebColor, clamp(web, 0.0, 1.0) * uWebStrength * (1.0 - 0.45 * deep));

    // Glints of the sun on ripples that tilt toward it.
    vec3 normal = vec3(a.g + b.g - 1.0, uFlatness, a.a + b.a - 1.0);
    vec3 halfway = vToEye * inverseDistance - uSunDirection;
    float facing = max(dot(normal, halfway), 0.0) * inversesqrt(dot(normal, normal) * dot(halfway, halfway));
    // The 400th power, by squaring: a software renderer's pow is a logarithm and an exponential for every pixel.
    float f2 = facing * facing, f4 = f2 * f2, f8 = f4 * f4, f16 = f8 * f8;
    float f32 = f16 * f16, f64 = f32 * f32, f128 = f64 * f64, f256 = f128 * f128;
    color += uGlintColor * (f256 * f128 * f16);

    // Sparkles: a speck in a few of the cells of a fine grid, each twinkling at its own pace. The twinkle is the top of
    // a sine wave, where a parabola is as good as the sine.
    vec2 drift = vBroad.zw;
    vec2 cell = floor(drift);
    float seed = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    vec2 spot = vec2(fract(seed * 7.31), fract(seed * 3.17)) * 0.6 + 0.2;
    float fromPeak = 6.2831853 * (fract((t * (1.5 + 2.0 * seed) + seed * 60.0) * 0.15915494 + 0.25) - 0.5);
    float twinkle = max(1.0 - fromPeak * fromPeak * (0.5 / 0.06), 0.0);
    float sparkle = (1.0 - Ease(0.06, 10.0, distance(drift - cell, spot))) * twinkle *
                    (1.0 - Ease(0.0, uSparkleFade, distanceToEye));
    color += vec3(uSparkleStrength * sparkle);

#if HAS_SHORES
    // Foam: a band along every shore that breathes, and lines that run in toward it. Far from any shore it is none.
    float edge = 0.10 + 0.05 * ripple + 0.025 * Wave(vPhases.z);
    float foam = 1.0 - Ease(edge - 0.025, 40.0, shore);
    float front = fract(stored * 3.0 + t * 0.22 + 0.1 * a.r);
    float lines = Ease(0.0, 1.0 / 0.06, front) * (1.0 - Ease(0.06, 1.0 / 0.14, front));
    foam = max(foam, lines * (1.0 - Ease(0.15, 1.0 / 0.3, shore)) * Ease(0.35, 4.0, a.r + b.b * 0.4) * 0.8);
    color = mix(color, uFoamColor, clamp(foam, 0.0, 1.0));
#endif

#if HAS_HAZE
    // Fog, and a horizon that meets the sky's colour where the sea ends.
    float fog = max(1.0 - exp(-uFogDensity * distanceToEye), Ease(uHorizon.x, uHorizon.y, distanceToEye));
    color = mix(color, uFogColor, fog);
#endif
    fragColor = vec4(color, 1.0);
}
)";

// Gives -1 for a name that the linked program does not use, and GL ignores a uniform set at -1.
// That lets the variants of the sea share one struct and one list of names, even though some of
// them leave settings out.
GLint At(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

// glUniform1i writes to the program in use, so the program has to be selected first. The unit is
// stored in the program and lasts as long as it does. The program stays selected afterwards, which
// is why the callers end with glUseProgram(0).
void BindSampler(GLuint program, const char* name, GLint unit) {
    glUseProgram(program);
    glUniform1i(At(program, name), unit);
}

// A sea without shores leaves out their map and their foam, and one without haze its fog and horizon: on every pixel
// they would come to nothing.
WaterProgram MakeWater(bool hasShores, bool hasHaze) {
    WaterProgram p;
    // Gives names such as "open water" and "shore water in haze", so that the four variants can be
    // told apart.
    const std::string name = fmt::format("{} water{}", hasShores ? "shore" : "open", hasHaze ? " in haze" : "");
    // The switches must stand before the shader's text, since its #if lines read them. The shader
    // goes in as an argument and not as part of the format string, where its braces would be taken
    // for placeholders. The vertex shader is the same for every variant.
    p.program = Gl::Program(name.c_str(), waterVertex,
                            fmt::format("#define HAS_SHORES {}\n#define HAS_HAZE {}\n{}", hasShores ? 1 : 0,
                                        hasHaze ? 1 : 0, waterFragment));
    const GLuint id = p.program;
    p.viewProjection = At(id, "uViewProjection");
    // Packed as centre x, centre z, half the side and height, so the height is in w and not in y.
    // Vertices 0 to 3 take the corners in the order of a triangle strip.
    p.plane = At(id, "uPlane");
    p.eye = At(id, "uEye");
    p.time = At(id, "uTime");
    p.patternSize = At(id, "uPatternSize");
    // Turns a place on the water into a place on the shore map: with a corner at 10 and a side of
    // 40, x = 30 reads the map at 0.5. The shader squares what it reads there, so a stored 0.5
    // counts as 0.25 of the way out of the shallows.
    p.shoreArea = At(id, "uShoreArea");
    p.shallowColor = At(id, "uShallowColor");
    p.deepColor = At(id, "uDeepColor");
    p.foamColor = At(id, "uFoamColor");
    // Three weights, for the swell, the ripples and the patches, whose weighted sum is added to 1
    // to scale the water's colour. With weights of 0.1, 0.2 and 0.1, a swell of 0.5 and a ripple
    // of 0.25 brighten it by 0.05 + 0.05, to 1.1 times.
    p.shading = At(id, "uShading");
    p.webColor = At(id, "uWebColor");
    // Scales the web where it is shallow; over deep water 0.55 of that strength is left.
    p.webStrength = At(id, "uWebStrength");
    // Stands against the sideways tilt of the ripples, which two samples between 0 and 1 put
    // between -1 and 1. A larger value turns the normal upward and evens out the glints.
    p.flatness = At(id, "uFlatness");
    p.sunDirection = At(id, "uSunDirection");
    // Multiplied by the 400th power of how well a ripple faces the sun, which keeps the glints
    // small: a facing of 0.999 gives about 0.67 of this colour, and 0.99 only about 0.02.
    p.glintColor = At(id, "uGlintColor");
    p.sparkleStrength = At(id, "uSparkleStrength");
    // A reciprocal, so that the shader multiplies: 0.01 makes the sparkles half as strong at 50
    // units and gone at 100.
    p.sparkleFade = At(id, "uSparkleFade");
    p.fogDensity = At(id, "uFogDensity");
    // Also holds a reciprocal in its second part: (300, 0.01) starts the fade at 300 units and
    // completes it at 400. The larger of this fade and the fog wins; they are not added up.
    p.horizon = At(id, "uHorizon");
    p.fogColor = At(id, "uFogColor");
    // Whoever draws the sea must bind the ripples to unit 0, the shore map to unit 1 and the
    // patches to unit 2. Without shores nothing reads the map, so unit 1 may be left alone.
    BindSampler(id, "uRipples", 0);
    BindSampler(id, "uShores", 1);
    BindSampler(id, "uPatches", 2);
    // The first request for a variant can come in the middle of drawing and leaves no program
    // selected, while later ones change nothing. Select a program after calling Sea, not before.
    glUseProgram(0);
    return p;
}

} // namespace

Programs::Programs() {
    {
        MeshProgram& p = mesh;
        // The light functions go in front because the mesh shader calls Light, and GLSL needs a
        // function declared before its use. Their uniforms become part of this program, so the
        // colours of the sky and the sun are looked up here too.
        p.program = Gl::Program("mesh", std::string(lightFunctions) + meshVertex, meshFragment);
        const GLuint id = p.program;
        p.viewProjection = At(id, "uViewProjection");
        p.model = At(id, "uModel");
        p.normalMatrix = At(id, "uNormalMatrix");
        p.pose = At(id, "uPose");
        p.spine = At(id, "uSpine");
        p.hingePoint = At(id, "uHingePoint");
        // An array of eight colours. The bare name gives the place of its first element, from
        // which one call can set several in a row.
        p.palette = At(id, "uPalette");
        p.color = At(id, "uColor");
        p.flash = At(id, "uFlash");
        p.isLit = At(id, "uIsLit");
        p.textureTransform = At(id, "uTextureTransform");
        p.skyColor = At(id, "uSkyColor");
        p.equatorColor = At(id, "uEquatorColor");
        p.groundColor = At(id, "uGroundColor");
        p.sunColor = At(id, "uSunColor");
        p.sunDirection = At(id, "uSunDirection");
        p.eye = At(id, "uEye");
        p.fogDensity = At(id, "uFogDensity");
        p.fogColor = At(id, "uFogColor");
        p.hasWater = At(id, "uHasWater");
        p.waterHeight = At(id, "uWaterHeight");
        p.underwaterDepth = At(id, "uUnderwaterDepth");
        p.waterColor = At(id, "uWaterColor");
        p.foamColor = At(id, "uFoamColor");
        // A mesh reads a single texture, from unit 0.
        BindSampler(id, "uTexture", 0);
    }
    {
        // Carries no light settings: what is drawn with it shows the colours of its vertices and
        // its texture, with fog alone on top.
        FlatProgram& p = flat;
        p.program = Gl::Program("flat", flatVertex, flatFragment);
        p.viewProjection = At(p.program, "uViewProjection");
        p.eye = At(p.program, "uEye");
        p.fogDensity = At(p.program, "uFogDensity");
        p.fogColor = At(p.program, "uFogColor");
        BindSampler(p.program, "uTexture", 0);
    }
    {
        // Needs neither vertex attributes nor a texture. The vertex shader makes the corners (-1,
        // -1), (3, -1) and (-1, 3) from the vertex number, and one triangle of that size covers
        // the whole of clip space.
        SkyProgram& p = sky;
        p.program = Gl::Program("sky", screenVertex, skyFragment);
        p.right = At(p.program, "uRight");
        p.up = At(p.program, "uUp");
        p.forward = At(p.program, "uForward");
        p.horizonColor = At(p.program, "uHorizonColor");
        p.zenithColor = At(p.program, "uZenithColor");
    }
    glUseProgram(0);
}

// The context that made the programs must still be current here. Copying is deleted in the header,
// so each program has one owner and is deleted once.
Programs::~Programs() {
    for (const GLuint program : {mesh.program, flat.program, sky.program})
        glDeleteProgram(program);
    // Only the variants that were asked for hold a program; the other slots are empty.
    for (const std::optional<WaterProgram>& program : water)
        if (program)
            glDeleteProgram(program->program);
}

const WaterProgram& Programs::Sea(bool hasShores, bool hasHaze) {
    // Shores count 2 and haze 1, so the four combinations fill slots 0 to 3: shores without haze
    // is slot 2. Another switch would need twice as many slots.
    std::optional<WaterProgram>& program = water[(hasShores ? 2 : 0) + (hasHaze ? 1 : 0)];
    if (!program)
        program = MakeWater(hasShores, hasHaze);
    // The slots lie inside the Programs object and are not filled again, so the reference holds
    // for as long as that object lives.
    return *program;
}
