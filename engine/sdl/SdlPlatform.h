#pragma once
// The desktop window: an SDL2 window (portrait 540 x 960 by default, resizable, high-DPI aware) with an
// OpenGL ES 3 context, the GLES drawing backend installed into the render system, SDL events fed to input
// at the start of each frame, the frame presented after drawing, and the --screenshot PNG written after
// the last frame of --frames. SDL_VIDEODRIVER=offscreen gives the same without any display.
//
// The app opens it for windowed runs; headless runs keep the null servers and never create one.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Subsystem.h"
#include "engine/platform/FramePacer.h"

struct SDL_Window;

namespace engine {

struct AppOptions;
class SdlInput;

class SdlPlatform final : public Subsystem {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    SdlPlatform();
    ~SdlPlatform() override;

    /// Opens the window and context and installs the GLES backend; false with `error` set when it cannot.
    bool Open(const AppOptions& options, std::string* error);
    bool IsOpen() const { return _window != nullptr; }
    /// Waits for the next frame: to the frame-rate cap when set, else vsync when the present waited for
    /// the display, else by the clock to the display's rate (see FramePacer).
    void Pace();
    /// Called when the player closes the window.
    std::function<void()> onQuit;
    /// Called when something the run was asked for failed (the --screenshot could not be written).
    std::function<void()> onFailed;

    void OnFrameBegin() override;
    void OnRender() override;
    int Order() const override { return 1000; } // after every other subsystem has drawn

private:
    /// Tells every subsystem that the app may be stopped without warning from now on.
    void Suspending();
    void UpdateScreenSize();
    void WriteScreenshot();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<SdlInput> _input;
    std::string _screenshot;
    long _screenshotFrame = 0;
    FramePacer _pacer;
};

} // namespace engine
