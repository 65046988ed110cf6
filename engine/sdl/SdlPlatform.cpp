/*
 * Opens a double-buffered OpenGL ES 3 window and runs its share of each frame. Open sets up video,
 * window, context, render server and input in that order, since each later step relies on the
 * earlier ones. OnFrameBegin then drains the SDL event queue, handling quit, suspend and resize
 * itself and passing other events to input. OnRender takes the screenshot when its frame comes and
 * presents, timing the swap for the pacer that Pace later consults. Without a window both frame
 * hooks return at once.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gles/GlesRenderServer.h"
#include "engine/render/null/NullRenderServer.h"
#include "engine/sdl/GlDriverLibraries.h"
#include "engine/sdl/SdlInput.h"

namespace engine {

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
    // The backend's GL objects go while the context still exists.
    if (RenderSystem* rs = RenderSystem::Find()) rs->SetServer(std::make_unique<NullRenderServer>());
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    // When SDL_Init or window creation failed in Open, both pointers are null and video is not
    // held, so the reference-counted subsystem is not quit a second time here.
    if (_window || _context) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Screen::Reset(); // no window: back to the headless surface
    }
}

bool SdlPlatform::Open(const AppOptions& options, std::string* error) {
    // Appends SDL's last error, so it suits only failures of SDL calls; the shader failure below
    // writes its own message.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
    // Context attributes only affect windows and contexts created afterwards, so they are set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Zero or negative means unset, each side on its own: a request of 800 x 0 opens 800 x 960.
    const int width = options.windowWidth > 0 ? options.windowWidth : kDefaultWidth;
    const int height = options.windowHeight > 0 ? options.windowHeight : kDefaultHeight;
    _window = SDL_CreateWindow("Shatterlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("window");
    }
    _context = SDL_GL_CreateContext(_window);
    // The window stays in _window on this path; the destructor destroys it and quits video.
    if (!_context) return fail("OpenGL ES 3 context");
    // The swap interval and the render server's GL calls below act on the current context.
    SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context));
    GlDriverLibraries::KeepLoaded();
    SDL_DisplayMode mode{};
    const int refreshHz = SDL_GetWindowDisplayMode(_window, &mode) == 0 ? mode.refresh_rate : 0;
    // The pacer learns whether vsync was accepted and the display's rate, with 0 standing for a
    // rate SDL could not tell.
    _pacer.SetDisplay(SDL_GL_SetSwapInterval(1) == 0, refreshHz);

    auto server = std::make_unique<GlesRenderServer>();
    // Checked before installation, so a server whose shaders failed never replaces the one in the
    // render system.
    if (!server->Ok()) {
        if (error) *error = "the drawing shaders did not build (see the log)";
        return false;
    }
    RenderSystem::Get().SetServer(std::move(server));
    // The sizes of 1 are placeholders; UpdateScreenSize on the next line supplies the real ones
    // and needs _input to exist.
    _input = std::make_unique<SdlInput>(Vec2(1), Vec2(1));
    UpdateScreenSize();
    float ddpi = 0;
    // Reads the first display; if SDL has no answer, Screen::dpi keeps its earlier value.
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::dpi = ddpi;
    _screenshot = options.screenshot;
    _screenshotFrame = options.frames;
    if (!_screenshot.empty() && _screenshotFrame <= 0)
        Log::Error("--screenshot is written after the last of --frames N; no frame count was given");
    Log::Info(std::string("Window open: ") + SDL_GetCurrentVideoDriver() + ", " +
              std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + " pixels");
    return true;
}

// Window size and drawable size differ on high-DPI displays: a 540 x 960 window at scale 2 has
// 1080 x 1920 pixels. Screen takes the pixels, while input gets both sizes.
void SdlPlatform::UpdateScreenSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(_window, &w, &h);
    SDL_GL_GetDrawableSize(_window, &dw, &dh);
    // With no usable drawable size, one window unit counts as one pixel.
    if (dw <= 0 || dh <= 0) {
        dw = w;
        dh = h;
    }
    Screen::SetSize(dw, dh);
    _input->Resize(Vec2(w, h), Vec2(dw, dh));
}

void SdlPlatform::OnFrameBegin() {
    if (!_window) return;
    SDL_Event e;
    // Drains the whole queue each frame, so several events that arrived together are all handled
    // before the frame goes on.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Subsystems hear of the suspension before onQuit, which may begin shutting the app
            // down.
            Suspending();
            if (onQuit) onQuit();
            continue;
        }
        // Hiding or minimising a desktop window counts as going to the background, just like the
        // mobile events.
        if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_TERMINATING ||
            (e.type == SDL_WINDOWEVENT &&
             (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED))) {
            Suspending();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            UpdateScreenSize();
            continue;
        }
        _input->Feed(e);
    }
}

void SdlPlatform::Suspending() {
    Runtime::Current().ForSubsystems([](Subsystem& s) { s.OnSuspending(); });
}

void SdlPlatform::OnRender() {
    if (!_window) return;
    // Read before the swap, because the back buffer's contents are undefined once it has been
    // presented.
    if (!_screenshot.empty() && Time::frameCount == _screenshotFrame) WriteScreenshot();
    // The clock starts after the screenshot, so only the swap itself is measured and slow PNG
    // writing cannot pass for a vsync wait.
    const auto before = FramePacer::Clock::now();
    SDL_GL_SwapWindow(_window);
    _pacer.SwapTook(FramePacer::Clock::now() - before);
}

void SdlPlatform::WriteScreenshot() {
    Image img;
    img.pixels = RenderSystem::Get().Server().ReadPixels(0, img.width, img.height);
    // The default framebuffer may carry alpha from blended quads; a screenshot is opaque.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4)
        img.pixels[i] = 255;
    std::string error;
    if (img.SavePng(_screenshot, &error)) {
        Log::Info("Screenshot written to " + _screenshot);
        return;
    }
    Log::Error("Screenshot failed: " + error);
    if (onFailed) onFailed();
}

void SdlPlatform::Pace() {
    _pacer.Pace(Time::targetFrameRate);
}

} // namespace engine
