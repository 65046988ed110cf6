/*
 * Keeps two offscreen framebuffers of the same size: a multisampled one with colour and depth to
 * draw into, and a single-sampled colour one that sits between it and the window. FramebufferFor
 * builds both on first use or after a size change and sets the dirty flag; Resolve clears the flag
 * and copies the colour through to framebuffer 0. All of it, the destructor included, issues GL
 * calls and so needs the context current.
 */
#include "engine/render/gles/MultisampleScreen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

MultisampleScreen::~MultisampleScreen() {
    Release();
}

// Zeroing every name makes a repeated call harmless and lets it clean up a half-built set.
// _unavailable is left alone, so a failure outlasts it.
void MultisampleScreen::Release() {
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_resolvedFbo) glDeleteFramebuffers(1, &_resolvedFbo);
    for (unsigned* rb : {&_color, &_depth, &_resolved})
        if (*rb) glDeleteRenderbuffers(1, rb);
    _fbo = _resolvedFbo = _color = _depth = _resolved = 0;
    _width = _height = _samples = 0;
    _dirty = false;
}

unsigned MultisampleScreen::FramebufferFor(int width, int height) {
    // An empty size returns before Release, so the existing buffers survive it.
    if (_unavailable || width <= 0 || height <= 0) return 0;
    if (_fbo && width == _width && height == _height) {
        _dirty = true;
        return _fbo;
    }
    // A new size discards the old buffers along with any drawing not yet resolved.
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A limit of 2 gives 2 samples and a limit of 16 gives 4; a limit of 0 or 1 turns
    // multisampling off.
    const int samples = std::min<int>(kWantedSamples, maxSamples);
    if (samples < 2) {
        _unavailable = true;
        Log::Info("Multisampling is off: the context offers " + std::to_string(maxSamples) + " samples");
        return 0;
    }
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    // Depth needs the same sample count as colour, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenRenderbuffers(1, &_resolved);
    glBindRenderbuffer(GL_RENDERBUFFER, _resolved);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_resolvedFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolved);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        _unavailable = true;
        Log::Info("Multisampling is off: a " + std::to_string(samples) +
                  "-sample framebuffer or its resolve target of " + std::to_string(width) + "x" +
                  std::to_string(height) + " is incomplete on this context");
        return 0;
    }
    _width = width;
    _height = height;
    _samples = samples;
    _dirty = true;
    return _fbo;
}

void MultisampleScreen::Resolve() {
    if (!_fbo || !_dirty) return;
    _dirty = false;
    // Two steps: a multisampled read must meet a buffer of its own format, which the window's may not
    // have (no alpha, another channel order); between single-sampled buffers the copy converts.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolvedFbo);
    // A multisampled source allows no scaling, so both rectangles must match. Depth is not copied.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolvedFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
