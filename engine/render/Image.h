#pragma once
// An RGBA8 picture in memory (rows from the top) with PNG reading and writing, for screenshots and tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// (x, y) from the top-left pixel.
    Color At(int x, int y) const;
    bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }

    /// Writes a PNG in place of the file at `path` (see Files::WriteAtomic); false with `error` set on
    /// failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    static std::optional<Image> LoadPng(const std::string& path, std::string* error = nullptr);
};

} // namespace engine
