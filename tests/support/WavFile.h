#pragma once
// Writes float samples as a 32-bit float WAV file, so that a test's clips and mixes can be looked at and
// listened to with ordinary tools (sox, an audio editor). Only when the environment variable
// SHATTERLANE_SOUND_DIR names a folder: tests never write files of their own accord.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

inline void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate,
                     int channels) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    f.write("RIFF", 4);
    u32(38 + bytes);
    f.write("WAVEfmt ", 8);
    u32(18);
    u16(3); // IEEE float
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 4));
    u16(static_cast<std::uint16_t>(channels * 4));
    u16(32);
    u16(0); // no extension: a plain float format
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// Writes `name`.wav into $SHATTERLANE_SOUND_DIR when it is set; nothing otherwise.
inline void KeepSound(const std::string& name, const std::vector<float>& samples, int rate, int channels) {
    const char* dir = std::getenv("SHATTERLANE_SOUND_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    WriteWav(std::filesystem::path(dir) / (name + ".wav"), samples, rate, channels);
}

} // namespace testing_support
