#pragma once
// Base of the interactive controls: whether the control takes input (its own flag, and every canvas group
// above it), its visual state and the tint of its target graphic in each state. What the groups above
// decide is kept until a group or a parent anywhere changes (CanvasGroup::Version,
// Transform::ParentChangeCount): controls ask every frame, and groups change rarely.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };
    struct ColorBlock {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    /// The graphic tinted by the state; by default the graphic on the control's own object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Live, interactable, and no canvas group above it blocks interaction.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTint();

private:
    /// No live canvas group on this object or above it blocks interaction.
    bool GroupsAllowInteraction() const;

    bool _interactable = true;
    bool _pressed = false;
    mutable std::uint64_t _groupsSeen = 0;
    mutable std::uint64_t _parentsSeen = 0;
    mutable bool _groupsAllow = true;
};

} // namespace engine::ui
