#include "engine/platform/FramePacer.h"

namespace engine {

FramePacer::FramePacer(Timing timing) : _timing(std::move(timing)), _lastPace(_timing.now()) {}

void FramePacer::SetDisplay(bool vsync, int refreshHz) {
    _vsync = vsync;
    _refreshHz = refreshHz > 0 ? refreshHz : 0;
}

bool FramePacer::SwapWaited() const {
    // A present that waited for the display takes a good part of a refresh; one that returned at once takes
    // a fraction of a millisecond. A quarter of the refresh period tells them apart with room on both sides.
    return _vsync && _lastSwap >= PeriodOf(DisplayRate()) / 4;
}

void FramePacer::Pace(int targetFps) {
    int fps = targetFps > 0 ? targetFps : 0;
    if (fps == 0) {
        if (SwapWaited()) {
            _lastPace = _timing.now();
            return;
        }
        fps = DisplayRate();
    }
    const auto next = _lastPace + PeriodOf(fps);
    const auto now = _timing.now();
    if (next > now) {
        _timing.sleepUntil(next);
        _lastPace = next;
    } else {
        // A late frame starts the next slot from now instead of rushing to catch up.
        _lastPace = now;
    }
}

} // namespace engine
