#pragma once
// The page around the game, next to the SDL window (which is the page's canvas): the page's lifecycle and
// what only the browser knows.
// - Hidden (another tab, the phone locked, the tab closing): every subsystem hears OnSuspending (the save
//   store flushes), the data directory is pushed to IndexedDB, the sound's context is suspended and the
//   frame loop stops. Shown again: sound and frames resume and `onResumed` is told (the app restarts its
//   frame clock, so the hidden time is not one long frame).
// - The frame-rate cap (Time::targetFrameRate) becomes the browser loop's interval.
// - The safe area: the page's CSS safe-area insets in drawable pixels, read again when the canvas's size
//   changes.
//
// The app installs it for windowed runs in a browser only (InBrowser); under node the suite runs headless.

#include <functional>

#include "engine/core/Subsystem.h"

namespace engine {

class WebPlatform final : public Subsystem {
public:
    /// Whether the program runs in a page (not under node).
    static bool InBrowser();

    WebPlatform();
    ~WebPlatform() override;

    std::function<void()> onResumed;

    void OnFrameBegin() override;
    int Order() const override { return 999; } // just before the SDL window's

    /// What the page's visibility events do; public for the web build's tests.
    void Hidden();
    void Shown();
    bool IsHidden() const { return _hidden; }

private:
    void UpdateSafeArea();

    bool _hidden = false;
    int _rate = -1;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
