/*
 * Tries the named pictures first, then the surfaces, so a name both know becomes a picture; a name
 * neither knows gets a square pattern of kPatternSize a side.
 */
#include "platform/render/generated_image.h"

#include "platform/render/texture_pattern.h"

namespace platform {

GeneratedImage GenerateImage(std::string_view name) {
    GeneratedImage image;
    if (MakePicture(name, image)) {
        image.source = ImageSource::Picture;
        return image;
    }
    if (MakeSurface(name, image)) {
        image.source = ImageSource::Surface;
        return image;
    }
    image.width = image.height = kPatternSize;
    MakePattern(name, kPatternSize, image.rgba);
    image.source = ImageSource::Pattern;
    return image;
}

} // namespace platform
