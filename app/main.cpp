// shatterlane: the game. Without arguments it opens the game window; --headless runs the same game without
// window or audio; --autoplay N lets the built-in player play N levels.

#include <cctype>
#include <iostream>
#include <memory>

#include "Quillon/GameSaver/GameSaverBase.h"
#include "Quillon/GameSaver/JsonSaver.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/cli/CommandLine.h"
#include "app/demo/DemoScene.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Files.h"
#include "game/save/GameSaver.h"
#include "game/save/SaveFileTool.h"
#include "game/scenes/GameProject.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/templates/GameTemplates.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/WebPlatform.h"
#endif

namespace {

// `shatterlane save show|path`: testers and support read a player's save, scrambled or not.
// Neither takes the data directory's lock: they only read, and the profile is only ever replaced whole.
int RunSaveCommand(bool show) {
    if (!show) {
        std::cout << SaveFileTool::SavePath().string() << "\n";
        return 0;
    }
    auto decoded = SaveFileTool::Decode();
    if (!decoded) {
        std::cerr << "shatterlane: " << decoded.error() << "\n";
        return 1;
    }
    std::cout << decoded->json << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine commandLine;
    if (auto exit = commandLine.Parse(argc, argv)) return *exit;
    const engine::AppOptions& options = commandLine.options;
    const std::string& startScene = commandLine.startScene;
    if (!options.dataDir.empty()) engine::DataDirectory::Set(options.dataDir);
    if (!options.assetsDir.empty()) engine::AssetDatabase::SetRoot(options.assetsDir);
    if (commandLine.command != CommandLine::Command::Play)
        return RunSaveCommand(commandLine.command == CommandLine::Command::SaveShow);
    const auto& saveSettings = GameSaver::GetSettings();
    if (auto exit = commandLine.CheckBeforePlay(saveSettings.SavesRelativeDirectory())) return *exit;

    // One game per data directory, from before the profile is first read to the end of the process.
    auto lock = engine::DataDirectoryLock::Acquire(engine::DataDirectory::Get());
    if (!lock) {
        std::cerr << "shatterlane: " << lock.error() << "\n";
        return CommandLine::EnvironmentError;
    }
    // Only the holder of the lock may take temporary files for a crashed write's: to anyone else they
    // could be another instance's writes in progress.
    if (auto st = Quillon::GameSaver::JsonSaver::RemoveStaleTemporaries(saveSettings.SavesFullDirectory());
        !st)
        engine::Log::Error(st.error());

    auto app = std::make_unique<engine::App>(options);
    // Where the store's files land in memory first (a browser page), each write is made to last.
    Quillon::GameSaver::GameSaverBase::SetAfterWrite([] { engine::DataDirectory::Persist(); });
    Quillon::GameSaver::GameSaverBase::SetWritePause(engine::DataDirectory::WritePause());
    RegisterGameTemplates(); // before any asset that names a template loads
    GameProject::Install();  // the project context, once, before the boot scene
    RegisterGameScenes();
    demo::DemoScene::Register();
    int boot = 0;
    if (!startScene.empty()) {
        // Scene names are capitalised ("Demo"); accept them as typed in lower case too.
        const auto* entry = engine::SceneRegistry::Find(startScene);
        if (!entry) {
            std::string capital = startScene;
            capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
            entry = engine::SceneRegistry::Find(capital);
        }
        if (!entry) {
            std::cerr << "shatterlane: --scene " << startScene << ": no such scene\n";
            return 2;
        }
        boot = entry->buildIndex;
    }
    if (commandLine.autoplayLevels > 0) {
        const PlayStyle style = PlayStyleName::Parse(commandLine.autoplayStyle).value_or(PlayStyle::Strong);
        AutoplayPlayer player(*app, {.levels = commandLine.autoplayLevels, .style = style});
        return AutoplaySession::Run(
            player, {commandLine.autoplayReport, commandLine.autoplayPlot, commandLine.plotBeside}, std::cout,
            std::cerr);
    }
#ifdef __EMSCRIPTEN__
    // In the page App::Run hands the frames to the browser's loop and leaves main by an unwind that, with
    // WebAssembly exceptions, runs the destructors of main's locals: the game and the lock move to static
    // storage first and live as long as the page (its runtime never exits).
    if (engine::WebPlatform::InBrowser() && !options.headless) {
        static std::unique_ptr<engine::App> pageApp = std::move(app);
        static auto pageLock = std::move(lock);
        return pageApp->Run(boot);
    }
#endif
    return app->Run(boot);
}
