/*
 * Puts together the GLSL for each mesh variant, compiles it and looks up its uniforms. Both stages
 * share one body of text for all variants; a header of 0 or 1 switches placed before it decides
 * which parts the compiler sees. MeshPrograms::Get builds a variant the first time it is asked for
 * and keeps it, so that first call needs the GL context current.
 */
#include "platform/render/mesh_shader.h"

#include <string>
#include <utility>

namespace platform {

namespace {

// The attribute locations are a contract with whoever sets up the vertex arrays: a mat4 takes
// four, so aModel fills 3 to 6, the colour follows at 7 and the glow at 8. The world position is
// not handed on, since the fragment stage rebuilds it from the pixel.
const char* const kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
flat out vec4 vColor;
#if MESH_UV
layout(location = 2) in vec2 aUv;
out vec2 vUv;
#endif
#if GLOW
layout(location = 8) in vec4 aEmission;
flat out vec3 vEmission;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vColor = aColor;
#if MESH_UV
    vUv = aUv;
#endif
#if GLOW
    vEmission = aEmission.rgb;
#endif
    gl_Position = uViewProjection * world;
}
)";

// gl_FragCoord.w is 1 / clip w, so `d` is clip w and undoes the perspective division. A normal
// pointing up takes only the sky's ambient, one pointing down only the ground's, an upright wall
// half of each. A point light's w is its range: halfway out, falloff is 0.5 and counts squared as
// 0.25, reaching 0 at the range. Points outside the shadow map count as sunlit. With fog density
// 0.01, a surface 100 units away keeps exp(-1), about 37%, of its colour. The shadow lookup is
// skipped for faces turned from the sun.
const char* const kFragmentBody = R"(
flat in vec4 vColor;
// Where the pixel lies in the world: see pixel_to_world.h.
uniform vec3 uPixelBase;
uniform mat4x3 uPixelRays;
uniform vec2 uPixelToNdc;
#if MESH_UV
in vec2 vUv;
#endif
#if GLOW
flat in vec3 vEmission;
#endif
uniform sampler2D uTexture;
uniform vec2 uOffset;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
// Towards the viewer: (eye, 1) for a perspective view, (-forward, 0) for an orthographic one.
uniform vec4 uViewer;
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
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
// Two bilinear comparisons a texel apart, each itself a 2x2 filter: an edge
// fades over about two texels, at half the lookups of four taps (on a software
// renderer the lookups are most of a frame). Looked up a little off the
// surface along its normal: no acne on faces the sun grazes, and no gap under
// what stands on the ground.
float Sunlit(vec3 world, vec3 n) {
    vec3 at = (uShadowMatrix * vec4(world + n * uShadowNormalOffset, 1.0)).xyz;
    if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0)))) return 1.0;
    vec2 d = vec2(0.5, -0.25) * uShadowTexel;
    return 0.5 * (texture(uShadowMap, at + vec3(d, 0.0)) + texture(uShadowMap, at - vec3(d, 0.0)));
}
#endif
out vec4 fragColor;
void main() {
    vec2 ndc = gl_FragCoord.xy * uPixelToNdc - 1.0;
    float d = 1.0 / gl_FragCoord.w;
    // From the view's origin, then placed: the small steps between pixels
    // keep their precision far from the world's origin.
    vec3 fromBase = uPixelRays * vec4(ndc * d, gl_FragCoord.z * 2.0 - 1.0, d);
    vec3 world = uPixelBase + fromBase;
    // Every face is flat: its normal is the plane's, the side facing the viewer.
    vec3 n = normalize(cross(dFdx(fromBase), dFdy(fromBase)));
    if (dot(n, uViewer.xyz - world * uViewer.w) < 0.0) n = -n;
#if MESH_UV
    vec2 uv = vUv;
#else
    // Surfaces of any size keep one pattern repeat every two metres, laid
    // along the axis the face looks down most. A face halfway between two
    // (a box turned 45 degrees) takes the first of them all over, however
    // its normal rounds from pixel to pixel.
    const float kTie = 0.01;
    vec3 a = abs(n);
    vec2 uv = 0.5 * ((a.y + kTie >= max(a.x, a.z)) ? world.xz : (a.x + kTie >= a.z ? world.zy : world.xy));
#endif
    vec4 base = vColor * texture(uTexture, uv + uOffset);
    // The sky's light from above, the ground's from below: a side the sun
    // misses still shows its shape.
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float sun = max(dot(n, -uSunDirection), 0.0);
#if SHADOWS
    if (sun > 0.0) sun *= Sunlit(world, n);
#endif
    light += uSunColor * sun;
#if POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositions[i].xyz - world;
        float distance = length(toLight);
        float falloff = clamp(1.0 - distance / uPointPositions[i].w, 0.0, 1.0);
        light += uPointColors[i] * falloff * falloff * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    }
#endif
    vec3 color = base.rgb * light;
#if GLOW
    // A glow that warms the surface rather than washing it out to white.
    color += vEmission * 0.35;
#endif
#if FOG
    // Exponential squared, as the render settings' density means it.
    float fog = uFogDensity * length(world - uEye);
    color = mix(uFogColor, color, exp(-fog * fog));
#endif
    fragColor = vec4(color, base.a);
}
)";

// The bodies test these with #if, and GLSL does not treat an undefined name there as 0, so a
// switch that is off must still be defined.
const char* Flag(bool on) { return on ? "1" : "0"; }

// Must come before the body, as #version has to precede everything else in a shader. Both stages
// get the same header, or the outputs of one would not match the inputs of the other. The light
// limit is written in from kMaxPointLights, which keeps the GLSL array sizes equal to the C++
// constant.
std::string Header(MeshVariant variant) {
    return std::string("#version 330 core\n") + "#define POINT_LIGHTS " + Flag(variant.pointLights) +
           "\n#define SHADOWS " + Flag(variant.shadows) + "\n#define FOG " + Flag(variant.fog) +
           "\n#define MESH_UV " + Flag(variant.meshUv) + "\n#define GLOW " + Flag(variant.glow) +
           "\n#define MAX_POINT_LIGHTS " + std::to_string(kMaxPointLights) + "\n";
}

// Labels the variant in GlProgram's log messages: shadows and fog together give
// "mesh+shadows+fog".
std::string Name(MeshVariant variant) {
    std::string name = "mesh";
    for (const auto& [on, part] : {std::pair{variant.pointLights, "+points"}, std::pair{variant.shadows, "+shadows"},
                                   std::pair{variant.fog, "+fog"}, std::pair{variant.meshUv, "+uv"},
                                   std::pair{variant.glow, "+glow"}})
        if (on) name += part;
    return name;
}

} // namespace

// The strings are temporaries that last until GlProgram's constructor returns, which is enough
// because GL copies the source and the name is used only for logging.
MeshProgram::MeshProgram(MeshVariant variant)
    : program(Name(variant).c_str(), (Header(variant) + kVertexBody).c_str(), (Header(variant) + kFragmentBody).c_str()) {
    // Locations are fixed once a program is linked, so they are asked for once here. A uniform the
    // variant compiles out comes back as -1, and GL silently ignores values set at -1, so the
    // drawing code can set the same uniforms for each variant.
    uniforms.viewProjection = program.Uniform("uViewProjection");
    uniforms.eye = program.Uniform("uEye");
    uniforms.viewer = program.Uniform("uViewer");
    uniforms.pixelBase = program.Uniform("uPixelBase");
    uniforms.pixelRays = program.Uniform("uPixelRays");
    uniforms.pixelToNdc = program.Uniform("uPixelToNdc");
    uniforms.texture = program.Uniform("uTexture");
    uniforms.offset = program.Uniform("uOffset");
    uniforms.sunDirection = program.Uniform("uSunDirection");
    uniforms.sunColor = program.Uniform("uSunColor");
    uniforms.skyAmbient = program.Uniform("uSkyAmbient");
    uniforms.groundAmbient = program.Uniform("uGroundAmbient");
    uniforms.pointCount = program.Uniform("uPointCount");
    // The bare array name gives the location of element 0; a glUniform call with a count fills the
    // elements after it.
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
    // The switches form a bit pattern, so each mix has a slot of its own: shadows with mesh UVs is
    // 2 + 8 = 10.
    std::unique_ptr<MeshProgram>& slot = programs_[variant.Index()];
    // A variant that failed to compile or link fills its slot too, so it is logged once and not
    // tried again at each draw. The returned reference stays good as long as this object, because
    // slots are not emptied or replaced.
    if (!slot) slot = std::make_unique<MeshProgram>(variant);
    return *slot;
}

} // namespace platform
