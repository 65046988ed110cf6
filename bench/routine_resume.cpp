// 10,000 routines each waiting one frame, resumed once, against 10,000 std::function calls.

#include "bench/RatioReporter.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

// Compares two ways to add one to a shared counter 10,000 times: through suspended coroutines and
// through type-erased calls. World starts the routines once, on a single owner component, and they
// serve the whole run. BM_RoutineResume then moves the frame count on and resumes them by hand,
// without ticking the app.
constexpr int kRoutines = 10000;
long g_counter = 0;

class Owner : public engine::Component {};

// Endless, so one set of routines serves all iterations: each resume after the wait adds one to
// the counter and suspends again at the next wait.
engine::Routine Loop() {
    for (;;) {
        co_await engine::NextFrame();
        ++g_counter;
    }
}

struct World {
    std::unique_ptr<engine::App> app;
    World() {
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        app = std::make_unique<engine::App>(o);
        engine::SceneRegistry::Register("Bench/Routines", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate("Bench/Routines");
        auto& owner = engine::SceneObject::Create("owner").AddComponent<Owner>();
        for (int i = 0; i < kRoutines; ++i)
            owner.StartRoutine(Loop());
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void BM_RoutineResume(benchmark::State& state) {
    auto& routines = TheWorld().app->GetRuntime().Routines();
    for (auto _ : state) {
        ++engine::Time::frameCount; // every routine's one-frame wait is over
        routines.ResumeFrame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RoutineResume);

void BM_StdFunctionCalls(benchmark::State& state) {
    // The lambda captures nothing, so the loop below measures little beyond the call through
    // std::function.
    std::vector<std::function<void()>> calls(kRoutines, [] { ++g_counter; });
    for (auto _ : state) {
        for (auto& f : calls)
            f();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StdFunctionCalls);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("routine_resume", "BM_RoutineResume", "BM_StdFunctionCalls", 5);
    return reporter.ExitCode();
}
