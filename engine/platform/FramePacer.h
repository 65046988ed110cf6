#pragma once
// Keeps a windowed run to its frame rate. A swap interval of 1 normally makes the present wait for the
// display, but some drivers (the offscreen one, software GL) accept it and return at once; a run then
// renders as fast as it can while the driver queues the frames. So the pacer is told how long each present
// took, trusts vsync only when the present waited, and otherwise sleeps to the frame target by the clock.

#include <chrono>
#include <functional>
#include <thread>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// The clock and the sleep, replaceable so tests can drive them.
    struct Timing {
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
        std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point t) {
            std::this_thread::sleep_until(t);
        };
    };

    /// Frames a second when neither a cap nor a known display rate says otherwise.
    static constexpr int DefaultRate = 60;

    FramePacer() : FramePacer(Timing{}) {}
    explicit FramePacer(Timing timing);

    /// What the display offers: whether a swap interval was accepted and its refresh rate (0: unknown).
    void SetDisplay(bool vsync, int refreshHz);
    /// How long this frame's present took.
    void SwapTook(Clock::duration took) { _lastSwap = took; }
    /// Once per frame, after the present: waits for the next frame slot of `targetFps` (0: no cap), unless
    /// there is no cap and the present already waited for the display.
    void Pace(int targetFps);

    /// Whether the last present counted as waiting for the display.
    bool SwapWaited() const;

private:
    Clock::duration PeriodOf(int fps) const { return std::chrono::microseconds(1000000 / fps); }
    int DisplayRate() const { return _refreshHz > 0 ? _refreshHz : DefaultRate; }

    Timing _timing;
    bool _vsync = false;
    int _refreshHz = 0;
    Clock::duration _lastSwap{};
    Clock::time_point _lastPace;
};

} // namespace engine
