#pragma once
// The screen's multisampled stand-in: passes meant for the window draw into a framebuffer of up to four
// samples a pixel, which is resolved into the window's own framebuffer once a frame, before it is read
// back or shown. Smooth edges this way whatever the context was made with (an offscreen context, a
// window without multisampled configs, a browser canvas). Where the context offers no samples, or the
// framebuffers cannot be made, it stays off and passes draw into the window directly.

namespace engine {

class MultisampleScreen {
public:
    /// Samples asked for; fewer where the context's limit is lower.
    static constexpr int kWantedSamples = 4;

    MultisampleScreen() = default;
    ~MultisampleScreen();
    MultisampleScreen(const MultisampleScreen&) = delete;
    MultisampleScreen& operator=(const MultisampleScreen&) = delete;

    /// The framebuffer screen passes draw into at this size: the multisampled one (made or remade when the
    /// size changed), or 0 (the window) when multisampling is off. Marks the frame as needing a resolve.
    unsigned FramebufferFor(int width, int height);
    /// Copies what was drawn since the last resolve into the window's framebuffer; nothing when nothing was.
    void Resolve();
    /// Samples a pixel of the framebuffer in use (0 before the first screen pass or when off).
    int Samples() const { return _samples; }

private:
    void Release();

    unsigned _fbo = 0, _color = 0, _depth = 0;
    /// The single-sampled copy the samples are resolved into on the way to the window.
    unsigned _resolvedFbo = 0, _resolved = 0;
    int _width = 0, _height = 0, _samples = 0;
    /// Multisampling turned out impossible on this context; not tried again.
    bool _unavailable = false;
    bool _dirty = false;
};

} // namespace engine
