// One frame's Update dispatch over 10,000 live components, against a plain loop that makes the same virtual
// call (Spinner::Update, defined in another source so it cannot be inlined) over the same objects in the
// same order.

#include "bench/HeadlessApp.h"
#include "bench/RatioReporter.h"
#include "bench/Spinner.h"

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"

namespace {

constexpr int kComponents = 10000;

using bench::Spinner;

struct World {
    std::unique_ptr<engine::App> app;
    std::vector<Spinner*> spinners;
    World() {
        app = bench::BootHeadless("Bench/Dispatch");
        for (int i = 0; i < kComponents; ++i)
            spinners.push_back(&engine::SceneObject::Create("s").AddComponent<Spinner>());
        app->Tick(1.0f / 60.0f); // everything started
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void BM_UpdateDispatch(benchmark::State& state) {
    auto& lifecycle = TheWorld().app->GetRuntime().GetLifecycle();
    for (auto _ : state) {
        lifecycle.RunUpdate();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateDispatch);

void BM_PlainVirtualLoop(benchmark::State& state) {
    auto& spinners = TheWorld().spinners;
    for (auto _ : state) {
        for (Spinner* s : spinners)
            s->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("update_dispatch", "BM_UpdateDispatch", "BM_PlainVirtualLoop", 3);
    return reporter.ExitCode();
}
