// shatterlane: the game. Without arguments it opens the game window; --headless runs the same game without
// window or audio.

#include <CLI/CLI.hpp>

#include <cctype>
#include <iostream>

#include "app/demo/DemoScene.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "game/save/SaveFileTool.h"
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
    CLI::App cli{"Shatterlane: buy balls, merge them, and send them down lanes of bottles."};
    engine::AppOptions options;
#ifdef SHATTERLANE_DEV_BUILD
    options.dev = true;
#endif
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless, "Run without window and audio (null servers)");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--dt", options.dt, "Seconds per frame of a headless run (default 1/60)")
        ->check(CLI::Range(0.0001f, 1.0f));
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source (default: from the clock)");
    cli.add_option(
        "--data-dir", options.dataDir,
        "Where the profile lives (default: $XDG_DATA_HOME/shatterlane or ~/.local/share/shatterlane)");
    cli.add_option("--assets-dir", options.assetsDir,
                   "Folder with config/ and Resources/ (default: bundled)");
    cli.add_flag("--dev", options.dev, "Development build behaviour (save scrambling rule, debug tools)");
    auto* framesOpt = cli.get_option("--frames");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame (with --frames)")
        ->needs(framesOpt);
    std::string startScene;
    cli.add_option("--scene", startScene, "Start in this scene instead of the boot scene (e.g. demo)");

    auto* saveCmd = cli.add_subcommand("save", "Look at the saved profile")->require_subcommand(1);
    auto* showCmd = saveCmd->add_subcommand("show", "Print the saved profile as indented JSON, decoded");
    auto* pathCmd = saveCmd->add_subcommand("path", "Print where the saved profile lives");
    for (auto* sub : {showCmd, pathCmd})
        sub->add_option("--data-dir", options.dataDir, "Where the profile lives (default as for the game)");

    CLI11_PARSE(cli, argc, argv);
    if (*seedOpt) options.seed = seed;
    if (*showCmd || *pathCmd) return RunSaveCommand(options, static_cast<bool>(*showCmd));

    engine::App app(options);
    RegisterGameTemplates(); // before any asset that names a template loads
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
    return app.Run(boot);
}
