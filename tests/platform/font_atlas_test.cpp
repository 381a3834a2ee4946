// The UI's atlases come with their mipmaps made beforehand: the font's
// texture holds every level down to one texel, as they were made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/render/font_atlas.h"
#include "platform/render/icon_atlas.h"
#include "platform/render/offscreen_context.h"

namespace {

TEST(FontAtlas, ItsTextureHoldsEveryLevelItsImageWasMadeWith) {
    std::string error;
    const std::unique_ptr<platform::OffscreenContext> context = platform::OffscreenContext::Open(error);
    if (!context) GTEST_SKIP() << "no offscreen OpenGL: " << error;
    // Declared after the context, so the atlas is destroyed first, while the context still exists.
    const platform::FontAtlas atlas;
    ASSERT_TRUE(atlas.loaded());
    const std::vector<platform::MipLevel>& made = platform::SharedFontAtlasImage().levels;
    // 1024 is 2 to the 10th: ten halvings and the full size make 11 levels.
    ASSERT_EQ(made.size(), 11u) << "1024 texels a side down to one";
    glBindTexture(GL_TEXTURE_2D, atlas.texture());
    // Rows must be packed tightly. With the default alignment of 4, the second row of the 2 by 2
    // level would start at byte 4, past the end of its 4-byte buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    for (std::size_t level = 0; level < made.size(); ++level) {
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level), GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, static_cast<GLint>(level), GL_TEXTURE_HEIGHT, &height);
        // Each level halves the side, so level 3 is 128 texels wide.
        EXPECT_EQ(width, 1024 >> level);
        EXPECT_EQ(height, 1024 >> level);
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width * height));
        glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RED, GL_UNSIGNED_BYTE, texels.data());
        EXPECT_TRUE(texels == made[level].texels) << "level " << level;
    }
    // Puts back OpenGL's default, since the setting belongs to the context and not to this
    // texture.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    // This filter blends between two mipmap levels, so the levels checked above are the ones
    // sampled when text is drawn small.
    EXPECT_EQ(filter, GL_LINEAR_MIPMAP_LINEAR);
    // The glyphs cover something, and the smallest level says how much on average.
    EXPECT_GT(made.back().texels[0], 0);
}

TEST(IconAtlas, CarriesItsMipmapsDownToOneTexel) {
    // Only the image in memory is examined, so this test opens no context and has no reason to
    // skip.
    const platform::IconAtlas& atlas = platform::IconAtlas::Shared();
    ASSERT_EQ(atlas.levels().size(), 11u);
    // Level 0 must be the same vector that rgba() returns, not an equal copy of it.
    EXPECT_EQ(&atlas.levels()[0].texels, &atlas.rgba());
    for (std::size_t level = 0; level < atlas.levels().size(); ++level) {
        EXPECT_EQ(atlas.levels()[level].width, platform::IconAtlas::kSize >> level);
        // Four bytes a texel, against one in the font's atlas: a 2 by 2 level takes 16 bytes.
        EXPECT_EQ(atlas.levels()[level].texels.size(),
                  static_cast<std::size_t>(atlas.levels()[level].width * atlas.levels()[level].height) * 4);
    }
}

} // namespace
