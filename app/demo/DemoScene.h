#pragma once
// The show-case scene of the engine, "Scenes/Demo" (`shatterlane --scene demo`): lit smooth and flat
// primitives on a fogged ground plane, a sprite, a line, an animated box, a label, and on every click a burst
// of particles where the pointer meets the ground with a click sound. Used to eyeball drawing, input and
// audio and by the screenshot test.

#include <string>

namespace demo {

class DemoScene {
public:
    static inline const std::string kPath = "Scenes/Demo";
    /// Registers the scene builder (once; later calls change nothing).
    static void Register();
};

} // namespace demo
