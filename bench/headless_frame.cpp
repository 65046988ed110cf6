// One headless frame of a scene with 2,000 renderers (meshes, sprites and lines) and a camera, with the null
// backend keeping no draws (the default, as in the autoplay player) against the same frame recording them
// (the draw queue built, sorted and submitted). The ratio shows what skipping the queue saves; everything
// else in the frame (lifecycle, camera, physics step, render phase bookkeeping) is in both.

#include "bench/HeadlessApp.h"
#include "bench/RatioReporter.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullRenderServer.h"

namespace {

constexpr int kRenderers = 2000;

struct World {
    std::unique_ptr<engine::App> app;
    World() {
        app = bench::BootHeadless("Bench/HeadlessFrame");
        auto& cam = engine::SceneObject::Create("camera");
        cam.GetTransform().SetPosition({0, 25, -40});
        cam.GetTransform().LookAt({0, 0, 10});
        cam.AddComponent<engine::Camera>();
        engine::SceneObject::Create("sun").AddComponent<engine::Light>();
        auto coin = engine::SpriteAtlas::Default().Get(engine::SpriteAtlas::kCircle);
        for (int i = 0; i < kRenderers; ++i) {
            auto& r = engine::SceneObject::Create("r");
            r.GetTransform().SetPosition({(i % 40) * 1.5f - 30, 0.5f, (i / 40) * 1.5f});
            switch (i % 10) {
            case 0:
                r.AddComponent<engine::SpriteRenderer>().sprite = coin;
                break;
            case 1:
                r.AddComponent<engine::LineRenderer>().SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
                break;
            default:
                r.AddComponent<engine::MeshRenderer>(i % 2 ? engine::PrimitiveType::Box
                                                           : engine::PrimitiveType::Sphere,
                                                     engine::Shading::Flat);
            }
        }
        app->Tick(1.0f / 60.0f); // everything started
    }
    void Record(bool on) {
        dynamic_cast<engine::NullRenderServer&>(engine::RenderSystem::Get().Server()).SetRecording(on);
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void RunFrames(benchmark::State& state, bool record) {
    World& w = TheWorld();
    w.Record(record);
    for (auto _ : state)
        w.app->Tick(1.0f / 60.0f);
}

void BM_HeadlessFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_HeadlessFrame);

void BM_HeadlessFrameRecordingDraws(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_HeadlessFrameRecordingDraws);

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    reporter.PrintRatio("headless_frame_without_draws", "BM_HeadlessFrame", "BM_HeadlessFrameRecordingDraws",
                        0.5);
    return reporter.ExitCode();
}
