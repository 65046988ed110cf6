#pragma once
// What the last frame cost: draw calls and triangles issued to the drawing backend, and the frame time
// (the latest and a smoothed average), shown by the F3 overlay.

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    long triangles = 0;
    /// Seconds, latest frame.
    float frameTime = 0.0f;
    /// Seconds, exponentially smoothed over about half a second.
    float smoothedFrameTime = 0.0f;
    int cameras = 0;
    /// Mesh renderers skipped because no camera could see them (counted per camera).
    int culled = 0;

    void AddFrameTime(float seconds) {
        frameTime = seconds;
        smoothedFrameTime =
            smoothedFrameTime <= 0 ? seconds : smoothedFrameTime + (seconds - smoothedFrameTime) * 0.05f;
    }
    float FramesPerSecond() const { return smoothedFrameTime > 0 ? 1.0f / smoothedFrameTime : 0.0f; }
};

} // namespace engine
