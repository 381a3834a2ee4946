// A pixel's window position, depth and 1/w lead back to the world point drawn
// there, for perspective and orthographic views, near the origin and far off it.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/pixel_to_world.h"

namespace {

struct View {
    std::string what;
    glm::mat4 viewProjection;
    bool orthographic;
    glm::vec3 target; // what it looks at; the points checked lie around it
};

// Where GL puts `world`: window position and depth (0 to 1), and 1/w.
glm::vec4 Rasterized(const glm::mat4& viewProjection, glm::ivec2 viewport, glm::vec3 world) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(glm::vec2(ndc) * 0.5f + 0.5f) * glm::vec2(viewport), ndc.z * 0.5f + 0.5f, 1 / clip.w};
}

TEST(PixelToWorldTest, APixelLeadsBackToTheWorldPointDrawnThere) {
    const glm::ivec2 viewport = {1280, 720};
    const float aspect = 1280.0f / 720.0f;
    const glm::mat4 perspective = glm::perspective(glm::radians(60.0f), aspect, 0.01f, 1000.0f);
    const glm::mat4 topDown = glm::ortho(-40.0f * aspect, 40.0f * aspect, -40.0f, 40.0f, 0.3f, 200.0f);
    const std::vector<View> views = {
        {"eye at the origin", perspective * glm::lookAt(glm::vec3(0, 1.7f, 0), glm::vec3(3, 0.5f, 10), glm::vec3(0, 1, 0)),
         false, {3, 0.5f, 10}},
        {"eye far off the origin, looking down",
         perspective * glm::lookAt(glm::vec3(420, 35, -380), glm::vec3(400, 0, -340), glm::vec3(0, 1, 0)), false,
         {400, 0, -340}},
        {"mirrored into GL's eye space",
         perspective * glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) *
             glm::lookAt(glm::vec3(-5, 2, 8), glm::vec3(-5, 1, -4), glm::vec3(0, 1, 0)),
         false, {-5, 1, 20}},
        {"orthographic from above",
         topDown * glm::lookAt(glm::vec3(60, 100, 20), glm::vec3(60, 0, 20), glm::vec3(0, 0, 1)), true, {60, 0, 20}},
    };
    for (const View& view : views) {
        const platform::PixelToWorld pixels = platform::PixelToWorld::Of(view.viewProjection, view.orthographic, viewport);
        for (const glm::vec3 offset : {glm::vec3(0), glm::vec3(2, 0.3f, -1), glm::vec3(-6, 1.2f, 4), glm::vec3(1, -0.4f, 25)}) {
            const glm::vec3 world = view.target + offset;
            const glm::vec4 at = Rasterized(view.viewProjection, viewport, world);
            ASSERT_GT(at.w, 0) << view.what << ": the point is in front of the view";
            // Within two millimetres: well under a shadow texel (5 cm) or a texture's texel.
            EXPECT_LT(glm::distance(pixels.At(glm::vec3(at), at.w), world), 2e-3f)
                << view.what << ", offset " << offset.x << " " << offset.y << " " << offset.z;
        }
    }
}

} // namespace
