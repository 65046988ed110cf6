/*
 * Appends one textured command when a texture is set, passing its raw pointer without a share of
 * ownership.
 */
#include "engine/ui/RawImage.h"

namespace engine::ui {

void RawImage::Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const {
    if (!texture) return;
    UIDrawCommand c = BaseCommand(state);
    c.kind = UIDrawCommand::Kind::Texture;
    c.texture = texture.get();
    c.uv = uvRect;
    out.push_back(std::move(c));
}

} // namespace engine::ui
