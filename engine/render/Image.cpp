/*
 * Reads single pixels of an RGBA8 picture and moves whole pictures to and from PNG files through
 * stb. The stb function bodies are compiled here, so no other source file of the program may
 * define the same implementation macros. Only the PNG decoder is built in, so LoadPng fails on
 * other formats. Failures come back as false or an empty optional, with a message when the caller
 * passes a string for it.
 */
#include "engine/render/Image.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/platform/Files.h"

namespace engine {

Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // Four bytes per pixel, rows packed: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) *
    // 4 = 36.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Image::SavePng(const std::string& path, std::string* error) const {
    // The encoder reads width * height * 4 bytes without knowing the vector's size, so a shorter
    // buffer must be turned away first.
    if (Empty() || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        if (error) *error = "no picture to write to " + path;
        return false;
    }
    // Encoded in memory and put in place as a whole: a failed write leaves no part picture, and whatever
    // stands at the path that is not a regular file (a symlink, a device) is refused, never written into.
    std::string png;
    // It captures nothing so that it converts to the plain function pointer stb takes; the string
    // travels through context and grows with each piece.
    auto collect = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(collect, &png, width, height, 4, pixels.data(), width * 4)) {
        if (error) *error = "cannot encode the picture for " + path;
        return false;
    }
    if (auto st = Files::WriteAtomic(path, png, {".tmp", false}); !st) {
        if (error) *error = st.error();
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::string& path, std::string* error) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand any PNG to RGBA, so the copy below can count on four bytes per
    // pixel whatever the file holds; n receives the file's own channel count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        if (error)
            *error =
                "cannot read " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return std::nullopt;
    }
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(data);
    return img;
}

} // namespace engine
