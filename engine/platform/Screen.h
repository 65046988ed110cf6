#pragma once
// The drawable surface as gameplay reads it: size in pixels (high-DPI aware), pixel density and the safe
// area. The window layer writes it on start-up and on every resize; headless runs keep the portrait default.

#include "engine/core/Rect.h"

namespace engine {

class Screen {
public:
    static inline int width = 540;
    static inline int height = 960;
    /// Dots per inch of the display; 96 when unknown.
    static inline float dpi = 96.0f;
    /// The part of the screen not covered by notches or rounded corners (all of it on desktop).
    static Rect SafeArea() { return safeAreaSet ? safeArea : Rect(0, 0, float(width), float(height)); }

    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }
    static void SetSafeArea(const Rect& r) {
        safeArea = r;
        safeAreaSet = true;
    }
    /// Back to the headless default (a runtime starting).
    static void Reset() {
        width = 540;
        height = 960;
        dpi = 96.0f;
        safeAreaSet = false;
    }

private:
    static inline Rect safeArea{};
    static inline bool safeAreaSet = false;
};

} // namespace engine
