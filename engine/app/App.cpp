/*
 * Builds the one application object of the process and drives its frame loop. The constructor
 * applies the options, then creates the runtime, the frame, the servers and the fader in that
 * order; the destructor takes them down again. Run calls Start once and then Step, which picks the
 * frame time, hands it to Tick and waits. Quit only sets flags, so a frame in progress runs to its
 * end.
 */
#include "engine/app/App.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/app/AppServers.h"
#include "engine/app/SceneFader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/BrowserLoop.h"
#include "engine/web/WebPlatform.h"
#endif

namespace engine {

namespace {
App* g_app = nullptr;
} // namespace

App::App(AppOptions options) : _options(std::move(options)) {
    if (g_app) {
        Log::Error("Only one App may exist at a time");
        std::abort();
    }
    // Set this early so that App::Current() already answers while the servers below are built.
    g_app = this;
    if (!_options.dataDir.empty()) DataDirectory::Set(_options.dataDir);
    if (!_options.assetsDir.empty()) AssetDatabase::SetRoot(_options.assetsDir);
    Random::InitState(_options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // NaN, infinity, zero and negative steps all fall back to 1/60 s.
    if (!std::isfinite(_options.dt) || _options.dt <= 0) _options.dt = 1.0f / 60.0f;
    _runtime = std::make_unique<Runtime>();
    _frame = std::make_unique<Frame>(*_runtime);
    AppServers::Install(*this);
    // After the drawing servers, so that it is destroyed before them.
    _runtime->GetOrAddSubsystem<SceneFader>(*_runtime, _options.sceneFadeSeconds);
}

App::~App() {
    // Shutdown comes first, while the services and the frame still exist. The frame refers to the
    // runtime, so it is freed before it.
    _runtime->Shutdown();
    AppServers::Uninstall();
    _frame.reset();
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

void App::Quit(int exitCode) {
    _quit = true;
    _exitCode = exitCode;
}

bool App::Start(int bootScene) {
    if (_quit) return false; // a server failed to start
    if (!SceneManager::LoadSceneImmediate(bootScene)) {
        Quit(1);
        return false;
    }
    _last = std::chrono::steady_clock::now();
    return true;
}

bool App::Step() {
    using Clock = std::chrono::steady_clock;
    if (_quit || (_options.frames > 0 && _frames >= _options.frames)) return false;
    float dt = _options.dt;
    if (!_options.headless) {
        auto now = Clock::now();
        dt = std::chrono::duration<float>(now - _last).count();
        _last = now;
        // The time since Start is not a frame, so the first one takes the configured step.
        if (_frames == 0) dt = _options.dt;
    }
    Tick(dt);
    ++_frames;
    if (!_options.headless) {
        if (_pacer) {
            _pacer();
        } else {
            int fps = Time::targetFrameRate > 0 ? Time::targetFrameRate : 60;
            // Counted from the frame's start: at 60 fps the slot is 16666 us, so 10 ms of work
            // leaves about 6.7 ms of sleep, and a late frame does not sleep.
            std::this_thread::sleep_until(_last + std::chrono::microseconds(1000000 / fps));
        }
    }
    // With frames = 3 the third call runs its frame and already returns false.
    return !_quit && (_options.frames <= 0 || _frames < _options.frames);
}

int App::Run(int bootScene) {
    if (!Start(bootScene)) return _exitCode;
#ifdef __EMSCRIPTEN__
    // The page's thread must not loop: the browser calls each frame.
    if (!IsHeadless() && WebPlatform::InBrowser())
        BrowserLoop::Run([this] { return Step(); },
                         [this] { Log::Info("The game ended with exit code " + std::to_string(_exitCode)); });
#endif
    while (Step()) {
    }
    return _exitCode;
}

} // namespace engine
