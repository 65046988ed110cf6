#include "engine/app/AppServers.h"

#include <memory>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioServer.h"
#include "engine/audio/SdlAudioServer.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildKind.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/services/DesktopAnalyticsSdk.h"
#include "engine/platform/services/DesktopHaptics.h"
#include "engine/platform/services/DesktopPublisherSdk.h"
#include "engine/platform/services/PlatformServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/draw/UIDrawer.h"

namespace engine {

namespace {

void InstallDrawing(App& app) {
    Runtime& rt = app.GetRuntime();
    rt.GetOrAddSubsystem<RenderSystem>(); // the null server until a window opens
    if (app.IsHeadless()) {
        if (!app.Options().screenshot.empty())
            Log::Error("--screenshot needs drawing; run without --headless (SDL_VIDEODRIVER=offscreen works "
                       "with no display)");
    } else {
        auto& platform = rt.GetOrAddSubsystem<SdlPlatform>();
        std::string error;
        if (!platform.Open(app.Options(), &error)) {
            Log::Error("Cannot open the game window: " + error);
            app.Quit(1);
        } else {
            platform.onQuit = [&app] { app.Quit(0); };
            platform.onFailed = [&app] { app.Quit(1); };
            app.SetFramePacer([&platform] { platform.Pace(); });
        }
    }
    ui::UIDrawer::Install();
}

std::unique_ptr<AudioServer> ChooseAudio(const App& app) {
    if (app.IsHeadless()) return std::make_unique<NullAudioServer>();
    auto sdl = SdlAudioServer::Open();
    if (!sdl) {
        Log::Error("Audio: " + sdl.error() + "; the game runs without sound");
        return std::make_unique<NullAudioServer>();
    }
    Log::Info(std::string("Audio: playing through SDL's ") + sdl.value()->DriverName() + " driver at " +
              std::to_string(sdl.value()->SampleRate()) + " Hz");
    return std::move(sdl.value());
}

} // namespace

void AppServers::Install(App& app) {
    BuildKind::Set(app.IsDevBuild());
    InstallDrawing(app);
    app.GetRuntime().GetOrAddSubsystem<AudioSystem>(ChooseAudio(app));
    PlatformServices::SetHaptics(std::make_unique<DesktopHaptics>());
    PlatformServices::SetPublisher(std::make_unique<DesktopPublisherSdk>());
    PlatformServices::SetAnalytics(std::make_unique<DesktopAnalyticsSdk>());
}

void AppServers::Uninstall() {
    BuildKind::Reset();
    PlatformServices::SetHaptics(nullptr);
    PlatformServices::SetPublisher(nullptr);
    PlatformServices::SetAnalytics(nullptr);
}

} // namespace engine
