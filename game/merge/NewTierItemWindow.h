#pragma once
// The window that presents a ball level met for the first time: its picture and "Ball n" (one-based).
// Opened through the window manager over whatever is open; the template's window animation plays its
// opening and closing.

#include <memory>
#include <string>

#include "Gearbox/UserInterfaceManager/Window.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
class Text;
} // namespace ui
} // namespace engine

class NewTierItemWindow : public Gearbox::UserInterfaceManager::Window {
public:
    struct Config {
        engine::Ref<engine::ui::RawImage> ballIcon{};
        engine::Ref<engine::ui::Text> levelText{};
        /// {0} is the level, one-based.
        std::string levelFormat = "Ball {0}";
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Shows zero-based `level` and its picture.
    void Init(int level, std::shared_ptr<engine::Texture> picture);

private:
    Config _config;
};
