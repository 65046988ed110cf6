/*
 * Drives an engine App from a test: the constructor builds it headless over a data folder, scenes
 * are loaded at once, and time passes only when a step method ticks it. Pointer helpers inject
 * input events, and the gestures built on them tick between events. The step helpers all end in
 * the same fixed-dt tick, so a test's length is counted in frames, not in real time.
 */
#include "tests/support/TestApp.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/FindObjects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#if SHATTERLANE_GAME_TEMPLATES
#include "game/scenes/GameProject.h"
#include "game/scenes/templates/GameTemplates.h"
#endif

namespace testing_support {

TestApp::TestApp(TestAppOptions options) : _options(std::move(options)) {
    if (_options.dataDir.empty()) {
        // mkdtemp writes the unique name over the X's in place, hence the mutable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary data directory");
        _dataDir = tmpl;
        // Only a folder made here is deleted at the end; one passed in by the caller stays.
        _ownsDataDir = true;
    } else {
        _dataDir = _options.dataDir;
    }
    engine::AppOptions o;
    o.headless = true;
    o.dt = _options.dt;
    o.seed = _options.seed;
    o.dataDir = _dataDir.string();
    o.dev = _options.dev;
    o.sceneFadeSeconds = _options.sceneFadeSeconds;
#ifdef SHATTERLANE_SOURCE_DIR
    o.assetsDir = std::string(SHATTERLANE_SOURCE_DIR) + "/assets";
#endif
    // An explicit folder wins over the source tree's assets set above.
    if (!_options.assetsDir.empty()) o.assetsDir = _options.assetsDir;
    _app = std::make_unique<engine::App>(o);
#if SHATTERLANE_GAME_TEMPLATES
    RegisterGameTemplates(); // as the executable does, before any asset that names a template loads
    GameProject::Install();
#endif
}

TestApp::~TestApp() {
    // The app goes first, while its data folder still exists; the folder is removed last.
    _app.reset();
    engine::DataDirectory::Reset();
    if (_ownsDataDir) {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void TestApp::LoadScene(const std::string& pathOrName) {
    if (!engine::SceneManager::LoadSceneImmediate(pathOrName))
        throw std::runtime_error("scene " + pathOrName + " is not registered");
}

void TestApp::LoadScene(int buildIndex) {
    if (!engine::SceneManager::LoadSceneImmediate(buildIndex))
        throw std::runtime_error("no scene has build index " + std::to_string(buildIndex));
}

engine::Scene& TestApp::LoadEmptyScene(const std::string& path) {
    // Registers only when the path is unknown, so repeated calls work and a scene already
    // registered there keeps its own builder.
    if (!engine::SceneRegistry::Find(path)) engine::SceneRegistry::Register(path, [](engine::Scene&) {});
    LoadScene(path);
    return engine::SceneManager::GetActiveScene();
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        _app->Tick(_options.dt);
}

void TestApp::StepSeconds(float seconds) {
    // Rounds up to whole frames; the small subtraction stops float noise from adding one, so
    // 5.00001 gives 5 frames while 5.5 gives 6.
    Step(static_cast<int>(std::ceil(seconds / _options.dt - 1e-4f)));
}

bool TestApp::StepUntil(const std::function<bool()>& predicate, float maxSeconds) {
    int maxFrames = static_cast<int>(std::ceil(maxSeconds / _options.dt));
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    // Checks once more after the last frame, so a limit of 0 still tests the predicate once
    // without stepping.
    return predicate();
}

engine::SceneObject* TestApp::FindObject(const std::string& name) const {
    return engine::FindObjectByName(name);
}

void TestApp::PointerDown(engine::Vec2 p, int pointer) {
    engine::Input::Inject({engine::PointerEvent::Type::Down, p, pointer});
}
void TestApp::PointerMove(engine::Vec2 p, int pointer) {
    engine::Input::Inject({engine::PointerEvent::Type::Move, p, pointer});
}
void TestApp::PointerUp(engine::Vec2 p, int pointer) {
    engine::Input::Inject({engine::PointerEvent::Type::Up, p, pointer});
}

void TestApp::Tap(engine::Vec2 p) {
    PointerDown(p);
    // Puts press and release in separate frames.
    Step();
    PointerUp(p);
    Step();
}

void TestApp::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    PointerDown(from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Ends exactly on `to`: with 4 steps the moves land at 25, 50, 75 and 100 percent, and the
        // drag takes steps + 2 frames.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(from + (to - from) * t);
        Step();
    }
    PointerUp(to);
    Step();
}

} // namespace testing_support
