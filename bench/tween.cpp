// Advancing 10,000 float tweens one frame against a plain loop computing the same eased values.

#include "bench/RatioReporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Drives managed tweens and a flat array of the same tweens side by side. World creates the
// managed ones once and they write into its values through captured pointers; Plain holds its own
// copy of the start, change and output of each. The two registered benchmarks report their times
// separately, while the ratio that main prints comes from BestRatio, which times both again after
// they have run.
constexpr int kTweens = 10000;
// At one sixtieth of a second per frame, a tween would need 60 million frames to finish.
constexpr float kDuration = 1.0e6f; // never completes while the benchmark runs
constexpr float kDt = 1.0f / 60.0f;

struct World {
    std::unique_ptr<engine::App> app;
    // Sized once and not resized afterwards, because the tweens keep raw pointers to its elements.
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    World() {
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        app = std::make_unique<engine::App>(o);
        engine::SceneRegistry::Register("Bench/Tweens", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate("Bench/Tweens");
        // Owned like a game's tweens, so a frame pays the owner's life check.
        auto& owner = engine::SceneObject::Create("Tweens");
        for (int i = 0; i < kTweens; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            // Tween i runs from 0 to 1 + i, the same range Plain stores as start and change.
            engine::tween::To(
                owner, [v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f + float(i), kDuration)
                .SetEase(engine::tween::Ease::OutQuad);
        }
    }
};

World& TheWorld() {
    static World w;
    return w;
}

void BM_TweenUpdate(benchmark::State& state) {
    (void)TheWorld();
    auto& manager = engine::tween::TweenManager::Get();
    // The loop calls the manager directly instead of ticking the app, so the frame time is set by
    // hand, both scaled and unscaled.
    engine::Time::deltaTime = kDt;
    engine::Time::unscaledDeltaTime = kDt;
    for (auto _ : state) {
        manager.OnTweens();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TweenUpdate);

struct PlainTween {
    // A double, because a float sum would stop growing at 524,288 seconds: floats are 1/16 apart
    // there, and adding 1/60 rounds back to the same value.
    double elapsed = 0.0;
    float duration = kDuration;
    float start = 0.0f;
    float change = 0.0f;
    float* out = nullptr;
};

struct Plain {
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);
    std::vector<PlainTween> tweens = std::vector<PlainTween>(kTweens);
    Plain() {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            tweens[i].change = 1.0f + float(i);
            // Points into this object's own values, so a copy of Plain would go on writing into
            // the original.
            tweens[i].out = &values[i];
        }
    }
    void Frame() {
        for (auto& t : tweens) {
            t.elapsed += kDt;
            // Halfway through, OutQuad gives 0.75, so a tween with a change of 4 writes 3.
            const float f = engine::tween::Easing::Evaluate(engine::tween::Ease::OutQuad,
                                                            static_cast<float>(t.elapsed / t.duration));
            *t.out = t.start + t.change * f;
        }
        benchmark::ClobberMemory();
    }
};

void BM_PlainEasedLoop(benchmark::State& state) {
    Plain plain;
    for (auto _ : state)
        plain.Frame();
}
BENCHMARK(BM_PlainEasedLoop);

// The machine is shared: alternate short rounds of both and keep each one's best, so background load
// cannot land on one side only.
double BestRatio() {
    using Clock = std::chrono::steady_clock;
    (void)TheWorld();
    auto& manager = engine::tween::TweenManager::Get();
    Plain plain;
    // Starts far above any real round, so the first measurement replaces it.
    double bestTween = 1e30, bestPlain = 1e30;
    constexpr int kRounds = 60, kFrames = 20;
    for (int r = 0; r < kRounds; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) {
            manager.OnTweens();
            benchmark::ClobberMemory();
        }
        auto t1 = Clock::now();
        for (int i = 0; i < kFrames; ++i)
            plain.Frame();
        auto t2 = Clock::now();
        // Both sides run kFrames frames per round, so the two totals can be divided without first
        // reducing them to one frame.
        bestTween = std::min(bestTween, std::chrono::duration<double>(t1 - t0).count());
        bestPlain = std::min(bestPlain, std::chrono::duration<double>(t2 - t1).count());
    }
    // Guards the division in case the clock saw no time pass during a plain round.
    return bestPlain > 0 ? bestTween / bestPlain : 0.0;
}

} // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunAll(argc, argv, reporter)) return 1;
    std::printf("ratio tween_update_vs_plain %.3f target<=3\n", BestRatio());
    return 0;
}
