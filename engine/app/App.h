#pragma once
// The application and the engine's one composition root: applies the options (data directory, assets
// folder, seed, build kind), chooses every backend once (drawing, sound, haptics, publisher, analytics; see
// AppServers), owns the runtime and runs its frames. The executable, the test harness and the autoplay
// player construct the same App and step it alike; headless and windowed runs execute the same code and
// differ only in the servers chosen here.
//
// A driver that steps frames itself (tests, the autoplay player): construct, register scenes, Start(boot),
// then Tick(dt) or Step() while it wants, injecting input through engine::Input in between.

#include <chrono>
#include <functional>
#include <memory>

#include "engine/app/Frame.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppOptions.h"

namespace engine {

class App {
public:
    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& Current();
    static bool Exists();

    const AppOptions& Options() const { return _options; }
    bool IsHeadless() const { return _options.headless; }
    bool IsDevBuild() const { return _options.dev; }
    Runtime& GetRuntime() { return *_runtime; }

    /// Runs one frame of `dt` seconds (tests, the autoplay player, the loop).
    void Tick(float dt) { _frame->Run(dt); }
    /// Loads `bootScene` (build index); false, with the exit code set, when a server failed to start or the
    /// scene is not registered.
    bool Start(int bootScene = 0);
    /// One frame of the loop: the fixed dt headless, the measured frame time windowed, then the wait for the
    /// next frame. False once the app quits or has run its --frames.
    bool Step();
    /// Start(bootScene), then Step until it returns false; returns the exit code. In a browser page the
    /// browser runs the steps, one per display frame, and Run does not return.
    int Run(int bootScene = 0);
    /// The next windowed frame measures its time from now (the loop was paused, say while the page was
    /// hidden), so a pause is not one long frame.
    void RestartFrameClock() { _last = std::chrono::steady_clock::now(); }
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return _quit; }
    int ExitCode() const { return _exitCode; }
    long FramesRun() const { return _frames; }

    /// Called once per windowed frame to wait for the next one (vsync, frame cap); null: sleep to 60 Hz.
    void SetFramePacer(std::function<void()> pacer) { _pacer = std::move(pacer); }

private:
    AppOptions _options;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<Frame> _frame;
    std::function<void()> _pacer;
    std::chrono::steady_clock::time_point _last;
    long _frames = 0;
    bool _quit = false;
    int _exitCode = 0;
};

} // namespace engine
