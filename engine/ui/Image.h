#pragma once
// A sprite (or a plain colour when it has none) stretched over its rectangle. A sliced image keeps the
// sprite's borders unscaled (panels, buttons); a filled image shows only a fraction of itself, cut
// horizontally or vertically from one side: the health and progress bars.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    enum class FillOrigin { Start = 0, End = 1 };

    /// Name of a sprite of the interface atlas; empty draws the colour alone.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    /// The shown part of the rectangle (screen pixels) and of the sprite.
    Rect FilledRect(Rect full, Rect* uv = nullptr) const;
    void Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const override;

private:
    float _fillAmount = 1.0f;
};

} // namespace engine::ui
