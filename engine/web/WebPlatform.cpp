#include "engine/web/WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/web/BrowserLoop.h"
#include "engine/web/IdbfsDataDirectory.h"

namespace engine {

namespace {

EM_JS(int, RunsInPage, (), { return typeof window != 'undefined' && typeof document != 'undefined'; });

// SDL's sound plays through an AudioContext it keeps on Module.SDL2; a suspended one costs nothing.
EM_JS(void, SetSoundRunning, (int running), {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!context) return;
    // Refused before the player's first touch (the browser's autoplay rule): SDL starts it on that touch.
    var asked = running ? context.resume() : context.suspend();
    if (asked && asked.catch) asked.catch(function(){});
});

// The CSS safe-area insets (top, right, bottom, left) in CSS pixels, through a probe element whose padding
// is the insets; the page's viewport must say viewport-fit=cover for them to be other than 0.
EM_JS(void, ReadSafeInsets, (double* out), {
    var probe = Module['safeAreaProbe'];
    if (!probe) {
        probe = document.createElement('div');
        probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;left:0;top:0;' +
                              'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
                              'env(safe-area-inset-bottom) env(safe-area-inset-left)';
        document.body.appendChild(probe);
        Module['safeAreaProbe'] = probe;
    }
    var style = getComputedStyle(probe);
    var values = [ style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft ];
    for (var i = 0; i < 4; i++)
        HEAPF64[(out >> 3) + i] = parseFloat(values[i]) || 0;
});

// The canvas's size in CSS pixels, to turn the insets into drawable pixels.
EM_JS(void, ReadCanvasCssSize, (double* out), {
    var canvas = Module['canvas'];
    var rect = canvas ? canvas.getBoundingClientRect() : {width : 0, height : 0};
    HEAPF64[out >> 3] = rect.width;
    HEAPF64[(out >> 3) + 1] = rect.height;
});

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    auto* platform = static_cast<WebPlatform*>(user);
    if (event->hidden)
        platform->Hidden();
    else
        platform->Shown();
    return EM_FALSE;
}

} // namespace

bool WebPlatform::InBrowser() {
    return RunsInPage() != 0;
}

WebPlatform::WebPlatform() {
    // Registered after SDL's window opened, so this takes the page's visibility from SDL: SDL would queue
    // it as a window event for the next frame, which a hidden page does not run.
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
}

WebPlatform::~WebPlatform() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
}

void WebPlatform::Hidden() {
    if (_hidden) return;
    _hidden = true;
    Runtime::Current().ForSubsystems([](Subsystem& s) { s.OnSuspending(); });
    IdbfsDataDirectory::Push();
    SetSoundRunning(0);
    BrowserLoop::Pause();
}

void WebPlatform::Shown() {
    if (!_hidden) return;
    _hidden = false;
    SetSoundRunning(1);
    BrowserLoop::Resume();
    if (onResumed) onResumed();
}

void WebPlatform::OnFrameBegin() {
    if (Time::targetFrameRate != _rate) {
        _rate = Time::targetFrameRate;
        BrowserLoop::SetTargetRate(_rate);
    }
    if (Screen::width != _width || Screen::height != _height) UpdateSafeArea();
}

void WebPlatform::UpdateSafeArea() {
    _width = Screen::width;
    _height = Screen::height;
    double insets[4] = {};
    double css[2] = {};
    ReadSafeInsets(insets);
    ReadCanvasCssSize(css);
    if (css[0] <= 0 || css[1] <= 0) return;
    const double sx = _width / css[0];
    const double sy = _height / css[1];
    const float top = static_cast<float>(insets[0] * sy);
    const float right = static_cast<float>(insets[1] * sx);
    const float bottom = static_cast<float>(insets[2] * sy);
    const float left = static_cast<float>(insets[3] * sx);
    // Measured from the bottom-left corner, as the engine's safe area is.
    Screen::SetSafeArea(
        Rect(left, bottom, std::max(1.0f, _width - left - right), std::max(1.0f, _height - top - bottom)));
}

} // namespace engine
