/*
 * Limits how many submitted frames the GPU may lag behind. With EGL fences, each frame leaves a
 * fence in a queue, and the caller blocks on the oldest once the queue is too long; without them
 * each frame is finished on the spot. The choice is made in the constructor, which therefore needs
 * the EGL context to be current.
 */
#include "engine/render/FrameThrottle.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace engine {

namespace {

// Shared by all throttles and looked up at run time, as these are extension functions.
PFNEGLCREATESYNCKHRPROC createSync = nullptr;
PFNEGLDESTROYSYNCKHRPROC destroySync = nullptr;
PFNEGLCLIENTWAITSYNCKHRPROC clientWaitSync = nullptr;

bool hasExtension(EGLDisplay display, const char* name)
{
    const char* list = eglQueryString(display, EGL_EXTENSIONS);
    if (!list)
        return false;
    const std::size_t length = std::strlen(name);
    // Only a whole word counts, bounded by spaces or the ends of the list; a hit inside a longer
    // name moves the search on.
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

} // namespace

FrameThrottle::FrameThrottle(std::size_t maxFramesInFlight)
    : maxFramesInFlight_(maxFramesInFlight < 1 ? 1 : maxFramesInFlight)
{
    usesFences_ = loadFences();
}

FrameThrottle::~FrameThrottle()
{
    // The queue has entries only when fences were loaded, so destroySync is set whenever this loop
    // runs.
    for (void* fence : fences_)
        destroySync(static_cast<EGLDisplay>(display_), static_cast<EGLSyncKHR>(fence));
}

// A context made through GLX (some windowed desktops) has no EGL display:
// it finishes frames instead.
bool FrameThrottle::loadFences()
{
    EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY || !hasExtension(display, "EGL_KHR_fence_sync"))
        return false;
    createSync = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
    destroySync = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
    clientWaitSync = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
    if (!createSync || !destroySync || !clientWaitSync)
        return false;
    display_ = display;
    return true;
}

void FrameThrottle::frameSubmitted()
{
    EGLSyncKHR fence = usesFences_ ? createSync(static_cast<EGLDisplay>(display_), EGL_SYNC_FENCE_KHR, nullptr)
                                   : EGL_NO_SYNC_KHR;
    if (fence == EGL_NO_SYNC_KHR) {
        // Also reached when a single fence cannot be created; that frame is then waited for in
        // full.
        glFinish();
        return;
    }
    // Hands the frame to the rasteriser now rather than at the next wait.
    glFlush();
    fences_.push_back(fence);
    // With a limit of 2, the third frame waits for the first.
    while (fences_.size() > maxFramesInFlight_)
        waitOldest();
}

void FrameThrottle::waitOldest()
{
    EGLDisplay display = static_cast<EGLDisplay>(display_);
    EGLSyncKHR fence = static_cast<EGLSyncKHR>(fences_.front());
    fences_.pop_front();
    // Blocks without a timeout; the fence is destroyed only after the wait has returned.
    clientWaitSync(display, fence, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
    destroySync(display, fence);
}

} // namespace engine
