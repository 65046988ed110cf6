#pragma once
// A texture shown over its rectangle as it is: a render texture that a preview camera draws into, or any
// other backend texture. With no texture it draws nothing.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RawImage final : public Graphic {
public:
    /// A painted texture or a render texture; none draws nothing.
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const override;
};

} // namespace engine::ui
