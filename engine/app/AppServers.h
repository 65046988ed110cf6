#pragma once
// Chooses the backends of a run, once, at the start of the app: the build kind (--dev), drawing (the null
// server headless; the SDL window with GLES otherwise), sound (null headless; the SDL device otherwise,
// silence with an error when no device opens), the interface drawer, haptics, the publisher's and the
// analytics SDK (the desktop ones, recording what was played or sent; analytics writes into the run's data
// directory). Everything but the drawing and sound servers is the same for headless and windowed runs.
// In a browser page (the web build, not headless) the window is the page's canvas and the page's backend
// joins it (engine/web: lifecycle, frame cap, safe area, the data directory pushed to IndexedDB
// after writes, haptics through navigator.vibrate); the browser paces the frames.

namespace engine {

class App;

class AppServers {
public:
    /// Installs the run's servers into the app's runtime and the platform services.
    static void Install(App& app);
    /// Puts the process-wide services back to fresh desktop ones and the build kind to the build's (the app
    /// is ending).
    static void Uninstall();
};

} // namespace engine
