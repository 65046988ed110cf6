#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {
// A run of windowed frames on a clock the test owns: each frame renders, presents, then paces.
struct Frames {
    FramePacer::Clock::time_point t{};
    int sleeps = 0;
    FramePacer pacer{FramePacer::Timing{[this] { return t; },
                                        [this](FramePacer::Clock::time_point until) {
                                            ++sleeps;
                                            if (until > t) t = until;
                                        }}};

    /// Runs `n` frames; returns the frames per second they came at.
    double Run(int n, FramePacer::Clock::duration render, FramePacer::Clock::duration swap,
               int targetFps = 0) {
        const auto start = t;
        for (int i = 0; i < n; ++i) {
            t += render + swap;
            pacer.SwapTook(swap);
            pacer.Pace(targetFps);
        }
        return n / std::chrono::duration<double>(t - start).count();
    }
};
} // namespace

TEST(FramePacer, SwapsThatReturnAtOnceArePacedByTheClock) {
    struct Case {
        const char* name;
        bool vsync;
        int refreshHz;
        double fps;
    } cases[] = {
        {"offscreen: swap interval accepted, never waits", true, 0, 60},
        {"no swap interval, display rate unknown", false, 0, 60},
        {"no swap interval, 75 Hz display", false, 75, 75},
    };
    for (const auto& c : cases) {
        Frames f;
        f.pacer.SetDisplay(c.vsync, c.refreshHz);
        EXPECT_NEAR(f.Run(600, 1ms, 50us), c.fps, 0.5) << c.name;
        EXPECT_FALSE(f.pacer.SwapWaited()) << c.name;
        EXPECT_GE(f.sleeps, 599) << c.name;
    }
}

TEST(FramePacer, AWaitingSwapIsTrustedAndACapStillApplies) {
    Frames f;
    f.pacer.SetDisplay(true, 144);
    // Vsync at 144 Hz: 2 ms of drawing, the present waits out the rest of the 6.9 ms refresh.
    EXPECT_NEAR(f.Run(300, 2ms, 4944us), 144, 0.5);
    EXPECT_TRUE(f.pacer.SwapWaited());
    EXPECT_EQ(f.sleeps, 0) << "the display paced every frame";
    // A frame-rate cap below the display rate sleeps on top of vsync.
    Frames capped;
    capped.pacer.SetDisplay(true, 60);
    EXPECT_NEAR(capped.Run(300, 2ms, 14ms, 30), 30, 0.5);
}

TEST(FramePacer, ALateFrameStartsTheNextSlotFromNowInsteadOfRushing) {
    Frames f;
    f.pacer.SetDisplay(true, 60);
    f.Run(1, 100ms, 50us);
    const int before = f.sleeps;
    const auto late = f.t;
    f.Run(1, 1ms, 50us);
    EXPECT_EQ(f.sleeps, before + 1);
    EXPECT_GE(f.t - late, 16ms) << "the frame after a late one still gets a whole slot";
}
