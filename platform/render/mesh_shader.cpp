#include "platform/render/mesh_shader.h"

#include <string>

namespace platform {

namespace {

const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec3 aNormalColumn0;
layout(location = 10) in vec3 aNormalColumn1;
layout(location = 11) in vec3 aNormalColumn2;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
#if SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadow;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormalColumn0, aNormalColumn1, aNormalColumn2) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vEmission = aEmission.rgb;
#if SHADOWS
    // Looked up a little off the surface along its normal: no acne on faces
    // the sun grazes, and no gap under what stands on the ground.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
uniform bool uWorldUv;
uniform vec2 uOffset;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
#if POINT_LIGHTS
uniform int uPointCount;
uniform vec4 uPointPositions[MAX_POINT_LIGHTS];
uniform vec3 uPointColors[MAX_POINT_LIGHTS];
#endif
#if FOG
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uEye;
#endif
#if SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
// Two bilinear comparisons a texel apart, each itself a 2x2 filter: an edge
// fades over about two texels, at half the lookups of four taps (on a software
// renderer the lookups are most of a frame).
float Sunlit() {
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    vec2 d = vec2(0.5, -0.25) * uShadowTexel;
    return 0.5 * (texture(uShadowMap, vShadow + vec3(d, 0.0)) + texture(uShadowMap, vShadow - vec3(d, 0.0)));
}
#endif
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec2 uv = vUv;
    if (uWorldUv) {
        // Surfaces of any size keep one pattern repeat every two metres.
        vec3 a = abs(n);
        uv = (a.y >= a.x && a.y >= a.z) ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
        uv *= 0.5;
    }
    vec4 base = vColor * texture(uTexture, uv + uOffset);
    // The sky's light from above, the ground's from below: a side the sun
    // misses still shows its shape.
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float sun = max(dot(n, -uSunDirection), 0.0);
#if SHADOWS
    if (sun > 0.0) sun *= Sunlit();
#endif
    light += uSunColor * sun;
#if POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositions[i].xyz - vWorld;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance / uPointPositions[i].w, 0.0, 1.0);
        light += uPointColors[i] * falloff * falloff * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    }
#endif
    // A glow that warms the surface rather than washing it out to white.
    vec3 color = base.rgb * light + vEmission * 0.35;
#if FOG
    // Exponential squared, as the render settings' density means it.
    float d = uFogDensity * length(vWorld - uEye);
    color = mix(uFogColor, color, exp(-d * d));
#endif
    fragColor = vec4(color, base.a);
}
)";

std::string Header(MeshVariant variant) {
    return std::string("#version 330 core\n") + "#define POINT_LIGHTS " + (variant.pointLights ? "1" : "0") +
           "\n#define SHADOWS " + (variant.shadows ? "1" : "0") + "\n#define FOG " + (variant.fog ? "1" : "0") +
           "\n#define MAX_POINT_LIGHTS " + std::to_string(kMaxPointLights) + "\n";
}

const char* Name(MeshVariant variant) {
    static const char* const names[8] = {"mesh",        "mesh+points",        "mesh+shadows",
                                         "mesh+points+shadows", "mesh+fog",   "mesh+points+fog",
                                         "mesh+shadows+fog",    "mesh+points+shadows+fog"};
    return names[variant.Index()];
}

} // namespace

MeshProgram::MeshProgram(MeshVariant variant)
    : program(Name(variant), (Header(variant) + kVertexBody).c_str(), (Header(variant) + kFragmentBody).c_str()) {
    uniforms.viewProjection = program.Uniform("uViewProjection");
    uniforms.eye = program.Uniform("uEye");
    uniforms.texture = program.Uniform("uTexture");
    uniforms.offset = program.Uniform("uOffset");
    uniforms.worldUv = program.Uniform("uWorldUv");
    uniforms.sunDirection = program.Uniform("uSunDirection");
    uniforms.sunColor = program.Uniform("uSunColor");
    uniforms.skyAmbient = program.Uniform("uSkyAmbient");
    uniforms.groundAmbient = program.Uniform("uGroundAmbient");
    uniforms.pointCount = program.Uniform("uPointCount");
    uniforms.pointPositions = program.Uniform("uPointPositions");
    uniforms.pointColors = program.Uniform("uPointColors");
    uniforms.fogColor = program.Uniform("uFogColor");
    uniforms.fogDensity = program.Uniform("uFogDensity");
    uniforms.shadowMatrix = program.Uniform("uShadowMatrix");
    uniforms.shadowMap = program.Uniform("uShadowMap");
    uniforms.shadowTexel = program.Uniform("uShadowTexel");
    uniforms.shadowNormalOffset = program.Uniform("uShadowNormalOffset");
}

const MeshProgram& MeshPrograms::Get(MeshVariant variant) {
    std::unique_ptr<MeshProgram>& slot = programs_[variant.Index()];
    if (!slot) slot = std::make_unique<MeshProgram>(variant);
    return *slot;
}

} // namespace platform
