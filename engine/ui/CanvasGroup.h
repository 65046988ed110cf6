#pragma once
// Fades and locks a whole branch of the interface: its alpha multiplies the alpha of every graphic below
// it (nested groups multiply), a non-interactable group makes every control below it non-interactable, and
// a group that does not block raycasts lets touches pass through its graphics.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Product of this group's alpha and the groups above it.
    float InheritedAlpha() const;
    /// False when this group or a live group above it is not interactable.
    bool InheritedInteractable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
