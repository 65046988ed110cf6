#pragma once
// Base of everything the interface draws and hits: a colour, whether it catches touches, and the rectangle
// of its object. The interface pass hands it the alpha of the canvas groups and the grayscale above it and
// collects its draw commands; the event system asks it whether a screen point hits it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIDrawCommand.h"

namespace engine::ui {

class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    struct DrawState {
        float alpha = 1.0f;
        float grayscale = 0.0f;
        float scale = 1.0f;
        /// The graphic's rectangle on the screen.
        Rect worldRect;
        /// A negative scale on that axis mirrors the picture (the rectangle itself is never negative).
        bool mirrorX = false;
        bool mirrorY = false;
    };

    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    /// Multiplier set by a control's state (pressed, disabled), on top of the colour.
    Color GetTint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* GetRectTransform() const;
    /// The nearest canvas at or above this graphic.
    Canvas* GetCanvas() const;
    /// Alpha of the enabled canvas groups above, multiplied.
    float InheritedAlpha() const;
    /// Strength of the strongest enabled grayscale effect at or above this graphic.
    float GrayscaleAmount() const;

    /// Whether a screen point lies on this graphic, whose screen rectangle is given (the rectangle itself
    /// by default).
    virtual bool HitTest(Vec2 screenPoint, const Rect& worldRect) const {
        return worldRect.Contains(screenPoint);
    }
    /// Appends what to draw in screen pixels.
    virtual void Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    UIDrawCommand BaseCommand(const DrawState& state) const;

private:
    mutable Ref<RectTransform> _rect;
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

} // namespace engine::ui
