/*
 * Creates one GL texture from ready-made levels, taken in order from level 0, and chooses its
 * filters by whether there is more than one.
 */
#include "platform/render/texture_upload.h"

#include <epoxy/gl.h>

namespace platform {

unsigned UploadTexture(const std::vector<MipLevel>& levels, TextureTexels texels, TextureEdges edges) {
    const bool red = texels == TextureTexels::Red;
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // One-byte texels make rows of any length; the default is rows of whole words.
    if (red) glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (std::size_t level = 0; level < levels.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), red ? GL_R8 : GL_RGBA8, levels[level].width,
                     levels[level].height, 0, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, levels[level].texels.data());
    // Unpack alignment is state of the whole context, so the default is put back for later
    // uploads.
    if (red) glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool mipmapped = levels.size() > 1;
    // GL otherwise expects a chain down to 1 x 1, and a trilinear texture that stops short of it
    // is incomplete and samples as black. Five levels give a limit of 4.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? static_cast<GLint>(levels.size()) - 1 : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = edges == TextureEdges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

} // namespace platform
