#pragma once
// How the App runs: headless or windowed, the fixed headless step, the seed, the frame limit, folders.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    bool headless = false;
    /// Stop after this many frames (0: run until quit).
    long frames = 0;
    /// Frame time of headless runs, in seconds.
    float dt = 1.0f / 60.0f;
    std::optional<std::uint64_t> seed;
    /// Empty: the default persistent data directory.
    std::string dataDir;
    /// Empty: the default assets folder.
    std::string assetsDir;
    /// Development build behaviour (save scrambling rule and debug tools).
    bool dev = false;
    /// Write a PNG of the last frame here (windowed or offscreen rendering).
    std::string screenshot;
    /// Size of the desktop window in pixels (0: the platform's default).
    int windowWidth = 0;
    int windowHeight = 0;
    /// Seconds a requested scene load takes to fade out and the new scene to fade in (0: cut).
    float sceneFadeSeconds = 0.25f;
};

} // namespace engine
