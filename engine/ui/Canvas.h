#pragma once
// A screen-space interface root. A canvas with no canvas above it covers the screen: its rectangle starts
// at the lower-left corner of the screen and its scale maps the 1080x1920 reference layout onto the real
// screen (blending the width and height ratios logarithmically), so the world position of every element
// under it is in screen pixels. A canvas inside another canvas is an ordinary rectangle of its parent.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

class Canvas final : public Component {
public:
    /// Layout size the designers work in.
    Vec2 referenceResolution{1080, 1920};
    /// 0 follows the screen width, 1 the height; between them a logarithmic blend.
    float matchWidthOrHeight = 0.5f;
    /// Root canvases draw in ascending order; later draws are in front.
    int sortingOrder = 0;

    float ScaleFactor() const;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    RectTransform* GetRectTransform() const;
    /// Places a root canvas over the screen; nothing for a nested one.
    void Refresh();
    /// Order of enabling, to keep canvases of equal sorting order stable.
    unsigned long Sequence() const { return _sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long _sequence = 0;
};

} // namespace engine::ui
