#pragma once
// Desaturates the graphics of its object and of everything below it: 0 leaves the colours as they are,
// 1 turns them fully grey (a locked button, an unaffordable item). Nested effects do not add up: the
// strongest one above a graphic applies.

#include "engine/core/Component.h"

namespace engine::ui {

class Grayscale final : public Component {
public:
    float Amount() const { return _amount; }
    /// Clamped to 0..1.
    void SetAmount(float amount);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _amount = 1.0f;
};

} // namespace engine::ui
