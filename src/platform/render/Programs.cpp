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

// A square of sea around the eye, reaching out to where the view ends.
const char* const waterVertex = R"(
uniform mat4 uViewProjection;
uniform vec4 uPlane; // Centre x and z, half the side, height.
out vec3 vWorld;
void main() {
    vec2 corner = vec2(gl_VertexID % 2 == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? -1.0 : 1.0);
    vWorld = vec3(uPlane.x + corner.x * uPlane.z, uPlane.w, uPlane.y + corner.y * uPlane.z);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const char* const waterFragment = R"(
in vec3 vWorld;
uniform sampler2D uRipples, uShores;
uniform vec3 uEye;
uniform float uTime;
uniform vec3 uShallowColor, uDeepColor, uFoamColor;
uniform float uShallowsWidth, uPatternSize, uChoppiness;
uniform vec3 uShoreArea; // Corner x and z, side.
uniform vec3 uSunColor, uSunDirection, uSkyColor;
uniform float uFogDensity, uFarDistance;
uniform vec3 uFogColor;
out vec4 fragColor;

void main() {
    vec2 p = vWorld.xz;
    float t = uTime;
    vec3 toEye = uEye - vWorld;
    float distanceToEye = length(toEye);

    // Two layers of the same pattern drift across each other at an angle, so that it never looks tiled.
    vec2 uvA = p / uPatternSize + vec2(0.011, 0.006) * t;
    vec2 uvB = mat2(0.8, -0.6, 0.6, 0.8) * p / (uPatternSize * 0.71) + vec2(-0.008, 0.010) * t;
    vec4 a = texture(uRipples, uvA);
    vec4 b = texture(uRipples, uvB);

    // 0 at a shore, 1 from the width of the shallows on.
    float shore = 1.0;
#if HAS_SHORES
    float stored = texture(uShores, (p - uShoreArea.xy) / uShoreArea.z).r;
    shore = stored * stored;
#endif
    float deep = smoothstep(0.0, 1.0, shore);
    vec3 color = mix(uShallowColor, uDeepColor, deep);

    // A slow swell, and the ripples on it.
    float swell = 0.5 * sin(dot(p, vec2(0.031, 0.018)) + t * 0.9) + 0.5 * sin(dot(p, vec2(-0.022, 0.035)) - t * 0.7);
    float ripple = a.r + b.r - 1.0;
    // Broad patches of lighter and darker water, which drift more slowly still.
    float patches = texture(uRipples, p / (uPatternSize * 4.3) + vec2(0.002, -0.003) * t).r - 0.5;
    color *= 1.0 + uChoppiness * (0.06 * swell + 0.10 * ripple + 0.22 * patches);

    // A web of pale lines, brightest in the shallows, which shows how fast the sea slides by.
    float web = smoothstep(0.55, 0.9, a.b) * smoothstep(0.3, 0.8, b.b) + 0.6 * smoothstep(0.75, 0.98, b.b);
    color = mix(color, mix(uShallowColor, vec3(1.0), 0.6), clamp(web, 0.0, 1.0) * 0.32 * uChoppiness * (1.0 - 0.45 * deep));

    // Glints of the sun on ripples that tilt toward it.
    vec3 normal = normalize(vec3(a.g + b.g - 1.0, 1.6 / max(uChoppiness, 0.05), a.a + b.a - 1.0));
    vec3 halfway = normalize(toEye / distanceToEye - uSunDirection);
    // The 400th power, by squaring: a software renderer's pow is a logarithm and an exponential for every pixel.
    float facing = max(dot(normal, halfway), 0.0);
    float f2 = facing * facing, f4 = f2 * f2, f8 = f4 * f4, f16 = f8 * f8;
    float f32 = f16 * f16, f64 = f32 * f32, f128 = f64 * f64, f256 = f128 * f128;
    float glint = f256 * f128 * f16;
    color += (uSunColor + uSkyColor * 0.5) * glint * 1.4;
    // Sparkles: a speck in a few of the cells of a fine grid, each twinkling at its own pace.
    vec2 drift = p / 3.5 + vec2(0.011, 0.006) * t * uPatternSize / 3.5;
    vec2 cell = floor(drift);
    float seed = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    vec2 spot = vec2(fract(seed * 7.31), fract(seed * 3.17)) * 0.6 + 0.2;
    float twinkle = max(sin(t * (1.5 + 2.0 * seed) + seed * 60.0) - 0.94, 0.0) / 0.06;
    float sparkle = (1.0 - smoothstep(0.06, 0.16, distance(drift - cell, spot))) * twinkle *
                    (1.0 - smoothstep(0.0, 0.35 * uFarDistance, distanceToEye));
    // A dim sun, at night or in a storm, leaves fewer of them.
    float sunlight = clamp(dot(uSunColor, vec3(0.3, 0.59, 0.11)) * 2.2, 0.0, 1.0);
    color += vec3(0.8) * sparkle * uChoppiness * sunlight;

#if HAS_SHORES
    // Foam: a band along every shore that breathes, and lines that run in toward it. Far from any shore it is none.
    float edge = 0.10 + 0.05 * ripple + 0.025 * sin(t * 1.3 + (p.x + p.y) * 0.05);
    float foam = 1.0 - smoothstep(edge - 0.025, edge, shore);
    float front = fract(sqrt(shore) * 3.0 + t * 0.22 + 0.1 * a.r);
    float lines = smoothstep(0.0, 0.06, front) * (1.0 - smoothstep(0.06, 0.2, front));
    foam = max(foam, lines * (1.0 - smoothstep(0.15, 0.45, shore)) * smoothstep(0.35, 0.6, a.r + b.b * 0.4) * 0.8);
    color = mix(color, uFoamColor, clamp(foam, 0.0, 1.0));
#endif

    // Fog, and a horizon that meets the sky's colour where the sea ends.
    float fog = uFogDensity > 0.0 ? 1.0 - exp(-uFogDensity * distanceToEye) : 0.0;
    fog = max(fog, smoothstep(0.5 * uFarDistance, uFarDistance, distanceToEye));
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

GLint At(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

void BindSampler(GLuint program, const char* name, GLint unit) {
    glUseProgram(program);
    glUniform1i(At(program, name), unit);
}

// A sea without shores leaves out their map and their foam, which would come to nothing on every pixel.
WaterProgram MakeWater(bool hasShores) {
    WaterProgram p;
    {
        p.program = Gl::Program(hasShores ? "water" : "open water", waterVertex,
                                fmt::format("#define HAS_SHORES {}\n{}", hasShores ? 1 : 0, waterFragment));
        const GLuint id = p.program;
        p.viewProjection = At(id, "uViewProjection");
        p.plane = At(id, "uPlane");
        p.eye = At(id, "uEye");
        p.time = At(id, "uTime");
        p.shallowColor = At(id, "uShallowColor");
        p.deepColor = At(id, "uDeepColor");
        p.foamColor = At(id, "uFoamColor");
        p.shallowsWidth = At(id, "uShallowsWidth");
        p.patternSize = At(id, "uPatternSize");
        p.choppiness = At(id, "uChoppiness");
        p.shoreArea = At(id, "uShoreArea");
        p.sunColor = At(id, "uSunColor");
        p.sunDirection = At(id, "uSunDirection");
        p.skyColor = At(id, "uSkyColor");
        p.fogDensity = At(id, "uFogDensity");
        p.fogColor = At(id, "uFogColor");
        p.farDistance = At(id, "uFarDistance");
        BindSampler(id, "uRipples", 0);
        BindSampler(id, "uShores", 1);
    }
    return p;
}

} // namespace

Programs::Programs() {
    {
        MeshProgram& p = mesh;
        p.program = Gl::Program("mesh", std::string(lightFunctions) + meshVertex, meshFragment);
        const GLuint id = p.program;
        p.viewProjection = At(id, "uViewProjection");
        p.model = At(id, "uModel");
        p.normalMatrix = At(id, "uNormalMatrix");
        p.pose = At(id, "uPose");
        p.spine = At(id, "uSpine");
        p.hingePoint = At(id, "uHingePoint");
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
        BindSampler(id, "uTexture", 0);
    }
    {
        FlatProgram& p = flat;
        p.program = Gl::Program("flat", flatVertex, flatFragment);
        p.viewProjection = At(p.program, "uViewProjection");
        p.eye = At(p.program, "uEye");
        p.fogDensity = At(p.program, "uFogDensity");
        p.fogColor = At(p.program, "uFogColor");
        BindSampler(p.program, "uTexture", 0);
    }
    {
        SkyProgram& p = sky;
        p.program = Gl::Program("sky", screenVertex, skyFragment);
        p.right = At(p.program, "uRight");
        p.up = At(p.program, "uUp");
        p.forward = At(p.program, "uForward");
        p.horizonColor = At(p.program, "uHorizonColor");
        p.zenithColor = At(p.program, "uZenithColor");
    }
    water = MakeWater(true);
    openWater = MakeWater(false);
    glUseProgram(0);
}

Programs::~Programs() {
    for (const GLuint program : {mesh.program, flat.program, sky.program, water.program, openWater.program})
        glDeleteProgram(program);
}
