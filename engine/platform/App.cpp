/*
 * Sets up the process-wide state from the options, then drives the runtime frame by frame until a
 * quit or the frame limit. The constructor must finish before Current() is used elsewhere, and Run
 * calls the registered installers before it loads the boot scene.
 */
#include "engine/platform/App.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {
App* g_app = nullptr;
std::vector<App::PlatformInstaller>& Installers() {
    // A local static is built on first use, so installers can be added during static
    // initialisation of other source files.
    static std::vector<App::PlatformInstaller> v;
    return v;
}
} // namespace

App::App(AppOptions options) : _options(std::move(options)) {
    if (g_app) {
        Log::Error("Only one App may exist at a time");
        std::abort();
    }
    g_app = this;
    // Folders and seed are set before the runtime is created, so that it already starts with them.
    if (!_options.dataDir.empty()) DataDirectory::Set(_options.dataDir);
    if (!_options.assetsDir.empty()) AssetDatabase::SetRoot(_options.assetsDir);
    Random::InitState(_options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    if (_options.dt <= 0) _options.dt = 1.0f / 60.0f;
    _runtime = std::make_unique<Runtime>();
}

App::~App() {
    // Destroyed while g_app is still set, so code running during the teardown can still reach
    // Current().
    _runtime.reset();
    g_app = nullptr;
}

App& App::Current() {
    if (!g_app) {
        Log::Error("No App exists");
        std::abort();
    }
    return *g_app;
}

bool App::Exists() {
    return g_app != nullptr;
}

void App::AddPlatformInstaller(PlatformInstaller installer) {
    Installers().push_back(std::move(installer));
}

void App::Quit(int exitCode) {
    // Only raises a flag: the current frame finishes, and Run's loop then ends.
    _quit = true;
    _exitCode = exitCode;
}

int App::Run(int bootScene) {
    for (auto& install : Installers())
        install(*this);
    if (!SceneManager::LoadSceneImmediate(bootScene)) return 1;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (!_quit && (_options.frames <= 0 || frames < _options.frames)) {
        float dt = _options.dt;
        if (!_options.headless) {
            auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
            // Almost no time has passed since the clock was first read, so the first frame takes
            // the configured step instead.
            if (frames == 0) dt = _options.dt;
        }
        Tick(dt);
        ++frames;
        if (!_options.headless) {
            if (_pacer) {
                _pacer();
            } else {
                int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;
                // The deadline counts from the frame's start: at 60 fps it is 16666 microseconds,
                // so a frame that worked for 6 ms sleeps about 10.7 ms. A late frame does not
                // wait.
                std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
            }
        }
    }
    return _exitCode;
}

} // namespace engine
