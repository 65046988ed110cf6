#pragma once
// The application: owns the runtime, applies the options (data directory, assets folder, seed, build kind),
// installs the platform servers and runs the frame loop. Headless runs step a fixed dt; windowed runs step
// the measured frame time. Both execute the same frame; only the servers differ.

#include <functional>
#include <memory>
#include <vector>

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

    /// Runs one frame of `dt` seconds (tests and the loop).
    void Tick(float dt) { _runtime->Tick(dt); }
    /// Loads `bootScene` (build index) and runs frames until Quit or the frame limit; returns the exit code.
    int Run(int bootScene = 0);
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return _quit; }

    /// Installers of platform servers (window, drawing, audio) run by Run before the first frame. Modules add
    /// theirs at start-up; headless runs install null servers through the same hooks.
    using PlatformInstaller = std::function<void(App&)>;
    static void AddPlatformInstaller(PlatformInstaller installer);
    /// Called once per windowed frame to wait for the next one (vsync, frame cap); null: sleep to 60 Hz.
    void SetFramePacer(std::function<void()> pacer) { _pacer = std::move(pacer); }

private:
    AppOptions _options;
    std::unique_ptr<Runtime> _runtime;
    std::function<void()> _pacer;
    bool _quit = false;
    int _exitCode = 0;
};

} // namespace engine
