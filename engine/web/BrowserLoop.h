#pragma once
// The browser's frame loop: the page's thread must never block, so the app does not loop itself there; it
// hands one frame at a time to the browser, which calls it at the display's rate (requestAnimationFrame)
// or every n-th display frame under a frame-rate cap. No waiting and no pacing of our own.

#include <functional>

namespace engine {

class BrowserLoop {
public:
    /// Calls `frame` once per display frame until it returns false, then `ended` once. Does not return:
    /// it leaves for the browser by an unwind that, with WebAssembly exceptions, runs the destructors of
    /// everything on the caller's stack, so what the frames use must live elsewhere (static or heap).
    [[noreturn]] static void Run(std::function<bool()> frame, std::function<void()> ended);
    /// Stops calling the frame (the page is hidden) and starts again; nothing while no loop runs.
    static void Pause();
    static void Resume();
    /// Frames a second to keep to (0: the display's rate); a cap runs every n-th display frame, n chosen
    /// from the display's rate so the frames are evenly spaced.
    static void SetTargetRate(int fps, int displayHz = 60);
};

} // namespace engine
