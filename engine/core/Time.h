#pragma once
// Frame time as gameplay reads it. Scaled values follow timeScale (0 pauses game time); unscaled values
// follow the wall clock (or the fixed headless step). Inside a fixed step, deltaTime is the fixed step.
// Written only by the runtime's frame loop.

namespace engine {

class Time {
public:
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.0f;
    /// Largest scaled frame time fed to the fixed-step accumulator, so one slow frame cannot spiral.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;
    /// Frame-rate cap of the windowed loop; -1 leaves it to vertical sync.
    static inline int targetFrameRate = -1;

    /// Back to the state of a fresh process (used when a runtime starts).
    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = 0.0f;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = 0;
        inFixedTimeStep = false;
        targetFrameRate = -1;
    }
};

} // namespace engine
