#pragma once
// Fades and locks a whole branch of the interface: its alpha multiplies the alpha of every graphic below
// it (nested groups multiply), a non-interactable group makes every control below it non-interactable, and
// a group that does not block raycasts lets touches pass through its graphics.
//
// Controls keep what the groups above them decide and ask again when Version() moved: it moves whenever a
// group's interactable flag is set, a group becomes live or not or goes away.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Moves on every change that can turn what the groups above a control decide.
    static std::uint64_t Version() { return s_version; }

    /// Product of this group's alpha and the groups above it.
    float InheritedAlpha() const;
    /// False when this group or a live group above it is not interactable.
    bool InheritedInteractable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _interactable = true;
    static inline std::uint64_t s_version = 1;
};

} // namespace engine::ui
