#include "platform/render/generated_image.h"

namespace platform {

bool MakePicture(std::string_view, GeneratedImage&) { return false; }

} // namespace platform
