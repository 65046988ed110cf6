#pragma once
// Frame time as gameplay reads it. Scaled values follow timeScale (0 pauses game time); unscaled values
// follow the wall clock (or the fixed headless step). Inside a fixed step, deltaTime is the fixed step.
// Written only by the frame (engine/app/Frame.h). The clocks accumulate in double: past 8192 s (about two
// hours) a float clock cannot tell two moments 1 ms apart, and an autoplay session runs for hours; frame
// steps stay float.

namespace engine {

class Time {
public:
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    static inline float timeScale = 1.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline double fixedTime = 0.0;
    /// Largest scaled frame time fed to the fixed-step bank, so one slow frame cannot spiral.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline long frameCount = 0;
    static inline bool inFixedTimeStep = false;
    /// Scaled seconds banked for fixed steps and not yet spent. From the frame's first hook it holds the
    /// steps this frame will take; each step spends one fixedDeltaTime before it runs, so after the frame's
    /// last step less than one step is left (the fraction drawing interpolates by).
    static inline double fixedStepBank = 0.0;
    /// Rounding slack of the step loop: a bank this close to a whole step takes the step.
    static constexpr double kFixedStepTolerance = 1e-9;

    /// Whether the bank holds at least one more fixed step.
    static bool FixedStepDue() {
        return fixedDeltaTime > 0 && fixedStepBank + kFixedStepTolerance >= fixedDeltaTime;
    }
    /// Frame-rate cap of the windowed loop; -1 leaves it to vertical sync.
    static inline int targetFrameRate = -1;

    /// Back to the state of a fresh process (used when a runtime starts).
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = fixedTime = 0.0;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 1.0f / 3.0f;
        frameCount = 0;
        inFixedTimeStep = false;
        fixedStepBank = 0.0;
        targetFrameRate = -1;
    }
};

} // namespace engine
