#include "engine/web/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

struct LoopState {
    std::function<bool()> frame;
    std::function<void()> ended;
    int interval = 1;
};

// What each frame took in the page's thread, on Module.frameMilliseconds (the newest 3600, a minute of
// frames), for the page's tests to read: the game's own time per frame, its WebGL calls included, the
// browser's compositing not.
EM_JS(void, RecordFrameTime, (double milliseconds), {
    var times = Module['frameMilliseconds'] || (Module['frameMilliseconds'] = []);
    times.push(milliseconds);
    if (times.length > 3600) times.splice(0, times.length - 3600);
});

LoopState& State() {
    static LoopState state;
    return state;
}

void RunFrame(void* arg) {
    auto& state = *static_cast<LoopState*>(arg);
    const double start = emscripten_get_now();
    const bool more = state.frame && state.frame();
    RecordFrameTime(emscripten_get_now() - start);
    if (more) return;
    emscripten_cancel_main_loop();
    auto ended = std::exchange(state.ended, nullptr);
    state.frame = nullptr;
    if (ended) ended();
}

} // namespace

void BrowserLoop::Run(std::function<bool()> frame, std::function<void()> ended) {
    auto& state = State();
    state.frame = std::move(frame);
    state.ended = std::move(ended);
    // fps 0: requestAnimationFrame; simulate_infinite_loop unwinds to the browser, destroying the callers'
    // locals on the way (the state above is static).
    emscripten_set_main_loop_arg(RunFrame, &state, 0, 1);
    std::abort(); // not reached: the call above unwinds to the browser
}

// Only a running loop can pause or resume (emscripten's resume fails without one).
void BrowserLoop::Pause() {
    if (State().frame) emscripten_pause_main_loop();
}

void BrowserLoop::Resume() {
    if (State().frame) emscripten_resume_main_loop();
}

void BrowserLoop::SetTargetRate(int fps, int displayHz) {
    const int hz = displayHz > 0 ? displayHz : 60;
    const int interval = fps > 0 ? std::max(1, (hz + fps / 2) / fps) : 1;
    auto& state = State();
    if (!state.frame || interval == state.interval) return;
    state.interval = interval;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

} // namespace engine
