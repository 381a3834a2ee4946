/*
 * Opens a desktop OpenGL context through EGL with no window or surface behind it and makes it
 * current on the calling thread. Open climbs from library to extension, display, API, config and
 * context; the first step that fails writes its reason to `error` and returns null. The destructor
 * gives up the context alone, so it belongs on the thread that has it current.
 */
#include "platform/render/offscreen_context.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "platform/render/gl_driver_pin.h"

namespace platform {

std::unique_ptr<OffscreenContext> OffscreenContext::Open(std::string& error) {
    if (!epoxy_has_egl()) {
        error = "no EGL library for drawing without a display";
        return nullptr;
    }
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform (Mesa's EGL is needed)";
        return nullptr;
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        error = "EGL has no surfaceless display";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = "EGL offers no desktop OpenGL";
        // The display is initialised by now, so this failure and the later one terminate it;
        // success leaves it running.
        eglTerminate(display);
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    // `count` stays 0 when no config matches, which can happen here because an unstated surface
    // type defaults to window support. The context is then asked for without a config, which
    // suffices as it never gets a surface.
    EGLContext context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                          contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        error = "EGL gives no OpenGL 3.3 core context";
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
        return nullptr;
    }
    KeepGlDriversLoaded();
    return std::unique_ptr<OffscreenContext>(new OffscreenContext(display, context));
}

// The display itself stays initialised for the process (there is one per
// process anyway): terminating it unloads Mesa's driver, which makes every
// later context slower to open and hides, from the leak checker, which
// library the driver's leftovers belong to.
OffscreenContext::~OffscreenContext() {
    auto display = static_cast<EGLDisplay>(display_);
    // EGL only marks a context that is still current for deletion, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, static_cast<EGLContext>(context_));
}

} // namespace platform
