/*
 * Decides which implementation stands behind each engine service, mainly from whether the run is
 * headless and whether it lives in a browser page. App's constructor calls Install once the
 * runtime and frame exist, and its destructor calls Uninstall between the runtime's shutdown and
 * its release. A window that cannot open ends the run through App::Quit, while a missing sound
 * device only costs the sound.
 */
#include "engine/app/AppServers.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/null/NullAudioServer.h"
#include "engine/audio/sdl/SdlAudioServer.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildKind.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/services/DesktopAnalyticsSdk.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/DesktopPublisherSdk.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/draw/UIDrawer.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/IdbfsDataDirectory.h"
#include "engine/web/NodeDataDirectory.h"
#include "engine/web/WebHaptics.h"
#include "engine/web/WebPlatform.h"
#endif

namespace engine {

namespace {

bool InPage(const App& app) {
#ifdef __EMSCRIPTEN__
    // A web build that is headless or runs outside a browser counts as not in a page and takes the
    // desktop choices.
    return !app.IsHeadless() && WebPlatform::InBrowser();
#else
    (void)app;
    return false;
#endif
}

// The page around the window: its lifecycle, the frame cap and the safe area; the browser paces the frames.
void InstallPage(App& app) {
#ifdef __EMSCRIPTEN__
    auto& page = app.GetRuntime().GetOrAddSubsystem<WebPlatform>();
    // Without this the first Step after a pause would measure the whole pause as one frame.
    page.onResumed = [&app] { app.RestartFrameClock(); };
    // An empty function, not null: with a null pacer Step would sleep on the page's thread. It
    // replaces the SDL pacer, so InstallPage must run after that one is set.
    app.SetFramePacer([] {});
    DataDirectory::SetPersist(&IdbfsDataDirectory::Push);
#else
    (void)app;
#endif
}

std::unique_ptr<IHaptics> ChooseHaptics(const App& app) {
#ifdef __EMSCRIPTEN__
    if (InPage(app)) return std::make_unique<WebHaptics>();
#else
    (void)app;
#endif
    return std::make_unique<DesktopHaptics>();
}

void InstallDrawing(App& app) {
    Runtime& rt = app.GetRuntime();
    // Needed headless as well: the SceneFader that App adds after the servers registers its
    // overlay here.
    rt.GetOrAddSubsystem<RenderSystem>(); // the null server until a window opens
    if (app.IsHeadless()) {
        // No window, but the same screen a window of that size would give, so layouts can be checked.
        if (app.Options().windowWidth > 0 && app.Options().windowHeight > 0)
            Screen::SetSize(app.Options().windowWidth, app.Options().windowHeight);
        if (!app.Options().screenshot.empty())
            Log::Error("--screenshot needs drawing; run without --headless (SDL_VIDEODRIVER=offscreen works "
                       "with no display)");
    } else {
        auto& platform = rt.GetOrAddSubsystem<SdlPlatform>();
        std::string error;
        if (!platform.Open(app.Options(), &error)) {
            Log::Error("Cannot open the game window: " + error);
            // This does not stop construction. The remaining servers are still installed, then
            // Start sees the flag and returns false, and Run returns 1.
            app.Quit(1);
        } else {
            platform.onQuit = [&app] { app.Quit(0); };
            platform.onFailed = [&app] { app.Quit(1); };
            // Holds a reference to a subsystem the runtime owns, so the pacer must not be called
            // once the runtime is gone.
            app.SetFramePacer([&platform] { platform.Pace(); });
            if (InPage(app)) InstallPage(app);
        }
    }
    ui::UIDrawer::Install();
}

// Never returns null: a headless run, or one whose device fails to open, gets the null server.
std::unique_ptr<AudioServer> ChooseAudio(const App& app) {
    if (app.IsHeadless()) return std::make_unique<NullAudioServer>();
    auto sdl = SdlAudioServer::Open();
    if (!sdl) {
        Log::Error("Audio: " + sdl.error() + "; the game runs without sound");
        return std::make_unique<NullAudioServer>();
    }
    Log::Info(std::string("Audio: playing through SDL's ") + sdl.value()->DriverName() + " driver at " +
              std::to_string(sdl.value()->SampleRate()) + " Hz");
    // The pointer sits inside a local result object and cannot be copied, so it is moved out
    // explicitly.
    return std::move(sdl.value());
}

} // namespace

void AppServers::Install(App& app) {
    BuildKind::Set(app.IsDevBuild());
#ifdef __EMSCRIPTEN__
    // Asks InBrowser rather than InPage, so a headless run in a browser does not install it
    // either. It precedes the analytics SDK, which writes into the data directory.
    if (!WebPlatform::InBrowser()) NodeDataDirectory::Install();
#endif
    InstallDrawing(app);
    app.GetRuntime().GetOrAddSubsystem<AudioSystem>(ChooseAudio(app));
    PlatformServices::SetHaptics(ChooseHaptics(app));
    PlatformServices::SetPublisher(std::make_unique<DesktopPublisherSdk>());
    PlatformServices::SetAnalytics(std::make_unique<DesktopAnalyticsSdk>());
}

// These settings belong to the process, not to the runtime, so freeing the runtime would leave
// them in force for the next App.
void AppServers::Uninstall() {
    BuildKind::Reset();
    PlatformServices::SetHaptics(nullptr);
    PlatformServices::SetPublisher(nullptr);
    PlatformServices::SetAnalytics(nullptr);
#ifdef __EMSCRIPTEN__
    NodeDataDirectory::Flush();
#endif
    DataDirectory::SetPersist(nullptr);
}

} // namespace engine
