/*
 * Fills the window with a ball's level and picture, skipping a widget that is not set; zero-based
 * level 2 reads "Level 3" with the default format.
 */
#include "game/merge/NewTierItemWindow.h"

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

void NewTierItemWindow::Init(int level, std::shared_ptr<engine::Texture> picture) {
    if (engine::ui::Text* text = _config.levelText.Get())
        text->SetText(
            Gearbox::Utilities::TextFormatter::Format(_config.levelFormat, {std::to_string(level + 1)}));
    if (engine::ui::RawImage* icon = _config.ballIcon.Get()) icon->texture = std::move(picture);
}
