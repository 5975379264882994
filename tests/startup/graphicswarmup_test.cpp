// The graphics driver's warm-up on a pool thread of the client's start, in a
// process of its own per case: Mesa's EGL on Xvfb, as the window meets it.
#include "platform/graphicswarmup.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include "loadedlibraries.h"

#include <thread>

namespace {

// The interface's own choice (main.cpp): OpenGL through EGL on X11.
std::unique_ptr<QGuiApplication> makeApplication()
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "xcb_egl");
    static int argc = 1;
    static char name[] = "graphicswarmup_test";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Clears an offscreen buffer through a new context and reads the colour back.
bool contextDraws()
{
    QOpenGLContext context;
    if (!context.create()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) {
        return false;
    }
    QOpenGLFunctions* gl = context.functions();
    GLuint texture = 0;
    GLuint framebuffer = 0;
    gl->glGenTextures(1, &texture);
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    gl->glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    gl->glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    gl->glDeleteFramebuffers(1, &framebuffer);
    gl->glDeleteTextures(1, &texture);
    context.doneCurrent();
    return pixel[0] == 0 && pixel[1] == 255 && pixel[2] == 0;
}

TEST(GraphicsWarmUp, LeavesTheDriverLoadedForTheWindow)
{
    ASSERT_FALSE(libraryMapped("_dri.so")) << "a driver was loaded before the warm-up";
    ASSERT_TRUE(Platform::warmUpGraphicsDriver());
    // Its own display is gone; the driver and Mesa's EGL stay.
    EXPECT_TRUE(libraryMapped("_dri.so"));
    EXPECT_TRUE(libraryMapped("libEGL_mesa.so"));
    const auto application = makeApplication();
    EXPECT_TRUE(contextDraws());
}

// The start-up's case: the warm-up on its thread while the main thread
// starts the application and its first context.
TEST(GraphicsWarmUp, WindowDrawsWhileTheWarmUpRuns)
{
    bool warmedUp = false;
    std::thread warmUp([&warmedUp] { warmedUp = Platform::warmUpGraphicsDriver(); });
    const auto application = makeApplication();
    const bool drew = contextDraws();
    warmUp.join();
    EXPECT_TRUE(drew);
    EXPECT_TRUE(warmedUp);
    EXPECT_TRUE(contextDraws());
}

} // namespace
