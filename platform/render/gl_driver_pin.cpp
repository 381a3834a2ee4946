#include "platform/render/gl_driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <initializer_list>

namespace platform {

namespace {

bool IsGlDriver(const char* path) {
    for (const char* part : {"/dri/", "libGLX_mesa", "libEGL_mesa", "libglapi", "libLLVM", "libgallium"})
        if (std::strstr(path, part)) return true;
    return false;
}

} // namespace

void KeepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // A second reference that is never dropped, and marked so that no dlclose unloads it.
            if (info->dlpi_name && IsGlDriver(info->dlpi_name))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace platform
