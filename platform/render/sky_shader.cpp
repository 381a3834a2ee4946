/*
 * Holds the GLSL sources of the sky's two stages. The vertex stage builds its corners from
 * gl_VertexID alone and hands on the view ray's far and near points; the fragment stage turns
 * these into a direction and layers gradient, haze and clouds by it before applying the exposure.
 */
#include "platform/render/sky_shader.h"

namespace platform {

// Drawn as one triangle of three vertices: IDs 0, 1 and 2 give clip corners (-1, -1), (3, -1) and
// (-1, 3), which cover the whole screen. Depth comes out as 1, so the depth test must let equal
// values pass against a buffer cleared to 1. uRotation is in degrees: 0 puts the haze towards +z,
// 90 towards +x.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform float uRotation;
// The view's ray through each corner, as the far and near points before their
// divide: they vary linearly over the screen, so a pixel's own are interpolated
// rather than found again with two matrix products apiece.
out vec4 vFar;
out vec4 vNear;
flat out vec2 vHazeSide;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 clip = corner * 2.0 - 1.0;
    vFar = uInverseViewProjection * vec4(clip, 1.0, 1.0);
    vNear = uInverseViewProjection * vec4(clip, -1.0, 1.0);
    float angle = radians(uRotation);
    vHazeSide = vec2(sin(angle), cos(angle));
    // On the far plane: drawn after the opaque world, only where it left the depth clear.
    gl_Position = vec4(clip, 1.0, 1.0);
}
)";

// Both gradients start from the horizon colour, so they meet without a seam; the lower one is
// complete at up = -0.25. The 1e-5 keeps normalize from a zero vector when looking straight up or
// down. The three noise weights add up to 1, which keeps n within the range the smoothstep limits
// expect. Cloud cover fades in from zero at kCloudsFrom, so skipping the noise below it leaves no
// edge.
const char* const kSkyFragment = R"(#version 330 core
in vec4 vFar;
in vec4 vNear;
flat in vec2 vHazeSide;
uniform float uExposure;
uniform float uRotation;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0)), f.x), f.y);
}
void main() {
    vec3 direction = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    float up = direction.y;
    vec3 zenith = vec3(0.22, 0.45, 0.85);
    vec3 horizon = vec3(0.72, 0.82, 0.93);
    vec3 below = vec3(0.45, 0.47, 0.5);
    vec3 color = up >= 0.0 ? mix(horizon, zenith, pow(up, 0.6)) : mix(horizon, below, min(-up * 4.0, 1.0));
    // A brighter haze on one side of the horizon, turned by the sky's rotation.
    float haze = max(dot(normalize(direction.xz + 1e-5), vHazeSide), 0.0) * (1.0 - abs(up));
    color += vec3(0.12, 0.1, 0.06) * haze;
    // Clouds on a flat layer overhead, drifting as the sky turns; thinned
    // towards the horizon, where the layer's noise would crowd, and none at
    // all below kCloudsFrom (nor their noise looked up there).
    const float kCloudsFrom = 0.03;
    if (up > kCloudsFrom) {
        vec2 p = direction.xz / (up + 0.12) * 1.2 + vec2(uRotation * 0.03, 0.0);
        float n = 0.5 * Noise(p) + 0.3 * Noise(p * 2.1 + 7.0) + 0.2 * Noise(p * 4.3 + 3.0);
        float cover = smoothstep(0.5, 0.78, n) * smoothstep(kCloudsFrom, 0.3, up);
        // Blue-white, brightest on their tops.
        vec3 cloud = mix(vec3(0.74, 0.8, 0.92), vec3(0.88, 0.91, 1.0), smoothstep(0.5, 0.9, n));
        color = mix(color, cloud, cover * 0.85);
    }
    // A night sky stays a deep blue, lighter towards the horizon, as the
    // exposure falls.
    vec3 night = mix(vec3(0.05, 0.08, 0.16), vec3(0.02, 0.03, 0.08), clamp(up, 0.0, 1.0));
    fragColor = vec4(max(color * uExposure, night), 1.0);
}
)";

} // namespace platform
