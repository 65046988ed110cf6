// shatterlane: the game. Without arguments it opens the game window; --headless runs the same game without
// window or audio; --autoplay N lets the built-in player play N levels.

#include <cctype>
#include <iostream>

#include "app/autoplay/AutoplaySession.h"
#include "app/cli/CommandLine.h"
#include "app/demo/DemoScene.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "game/save/SaveFileTool.h"
#include "game/scenes/GameProject.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/GameTemplates.h"

namespace {

// `shatterlane save show|path`: testers and support read a player's save, scrambled or not.
int RunSaveCommand(const engine::AppOptions& options, bool show) {
    if (!options.dataDir.empty()) engine::DataDirectory::Set(options.dataDir);
    if (!options.assetsDir.empty()) engine::AssetDatabase::SetRoot(options.assetsDir);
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
    if (commandLine.command != CommandLine::Command::Play)
        return RunSaveCommand(options, commandLine.command == CommandLine::Command::SaveShow);
    if (auto exit = commandLine.CheckBeforePlay()) return *exit;

    engine::App app(options);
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
        AutoplayPlayer player(app, {.levels = commandLine.autoplayLevels});
        return AutoplaySession::Run(player, {commandLine.autoplayReport, commandLine.autoplayPlot}, std::cout,
                                    std::cerr);
    }
    return app.Run(boot);
}
