// shatterlane: the game. Without arguments it opens the game window; --headless runs the same game without
// window or audio.

#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/App.h"

namespace {

// Until the game's scenes are registered, the boot scene is an empty one.
void RegisterScenes() {
    if (!engine::SceneRegistry::Find(0))
        engine::SceneRegistry::Register(
            "Scenes/Boot", [](engine::Scene&) {}, 0);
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
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame (with --frames)");

    CLI11_PARSE(cli, argc, argv);
    if (*seedOpt) options.seed = seed;

    engine::App app(options);
    RegisterScenes();
    return app.Run(0);
}
