/*
 * Turns the image into at most one quad command. FilledRect cuts the rectangle and the sprite's
 * coordinates by the same fraction, so a bar is cropped, not squeezed; Populate then flips the
 * coordinates for mirroring.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::FilledRect(Rect full, Rect* uv) const {
    Rect part{0, 0, 1, 1};
    if (type == Type::Filled) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        const bool fromEnd = fillOrigin == FillOrigin::End;
        float* pos[2] = {&full.x, &full.y};
        float* len[2] = {&full.width, &full.height};
        float* upos[2] = {&part.x, &part.y};
        float* ulen[2] = {&part.width, &part.height};
        const float shown = *len[axis] * _fillAmount;
        // The start must move before the length is overwritten: 200 wide at 0.25 shows 50, so x
        // grows by 150 and the sprite part starts at 0.75.
        if (fromEnd) *pos[axis] += *len[axis] - shown;
        *len[axis] = shown;
        *ulen[axis] = _fillAmount;
        if (fromEnd) *upos[axis] = 1.0f - _fillAmount;
    }
    if (uv) *uv = part;
    return full;
}

void Image::Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const {
    UIDrawCommand c = BaseCommand(state);
    c.rect = FilledRect(c.rect, &c.uv);
    if (c.rect.width <= 0 || c.rect.height <= 0) return;
    // The same cut read backwards: x 0.75 with width 0.25 becomes x 1 with width -0.25.
    if (state.mirrorX) c.uv = {c.uv.x + c.uv.width, c.uv.y, -c.uv.width, c.uv.height};
    if (state.mirrorY) c.uv = {c.uv.x, c.uv.y + c.uv.height, c.uv.width, -c.uv.height};
    c.kind = UIDrawCommand::Kind::Quad;
    c.sprite = sprite;
    c.sliced = type == Type::Sliced;
    out.push_back(std::move(c));
}

} // namespace engine::ui
