#pragma once
// The headless harness: boots the App (the same composition root as the executable) headless, so with the
// null drawing and sound servers and the recording desktop services, a temporary data directory, a seed and
// a fixed frame time; loads scenes, steps frames or seconds, finds objects and injects pointer events through
// the same path a finger takes.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

struct TestAppOptions {
    std::uint64_t seed = 1;
    float dt = 1.0f / 60.0f;
    /// Empty: a fresh temporary directory, removed afterwards.
    std::string dataDir;
    bool dev = false;
    /// Empty: the source tree's assets folder.
    std::string assetsDir;
    /// The scene fade of the player's navigation; off, so that a load asked for happens at its frame's end.
    float sceneFadeSeconds = 0.0f;
};

/// The default options with another seed.
inline TestAppOptions Seeded(std::uint64_t seed) {
    TestAppOptions options;
    options.seed = seed;
    return options;
}

class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();

    engine::App& App() { return *_app; }
    const std::filesystem::path& DataDir() const { return _dataDir; }
    float Dt() const { return _options.dt; }

    /// Loads a registered scene at once (outside any frame).
    void LoadScene(const std::string& pathOrName);
    void LoadScene(int buildIndex);
    /// An empty scene registered under `path` and loaded (tests that build their own objects).
    engine::Scene& LoadEmptyScene(const std::string& path = "Tests/Empty");

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the predicate holds or `maxSeconds` pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& predicate, float maxSeconds = 10.0f);

    /// Depth-first over the active and the kept scene.
    engine::SceneObject* FindObject(const std::string& name) const;
    template <class T>
    T* Find(bool includeInactive = false) const;

    // Pointer events (screen pixels, origin lower-left), delivered at the start of the next frame.
    // `pointer` tells apart fingers pressed at the same time.
    void PointerDown(engine::Vec2 p, int pointer = 0);
    void PointerMove(engine::Vec2 p, int pointer = 0);
    void PointerUp(engine::Vec2 p, int pointer = 0);
    /// Down and up at one point, one frame apart.
    void Tap(engine::Vec2 p);
    /// Down at `from`, moves in `steps` frames to `to`, up there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);

private:
    TestAppOptions _options;
    std::filesystem::path _dataDir;
    bool _ownsDataDir = false;
    std::unique_ptr<engine::App> _app;
};

/// Every live T of the active and kept scenes.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace testing_support

#include "engine/core/FindObjects.h"

template <class T>
T* testing_support::TestApp::Find(bool includeInactive) const {
    return engine::FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> testing_support::FindObjectsOfType(bool includeInactive) {
    return engine::FindObjectsOfType<T>(includeInactive);
}
