#pragma once
// The tutorial's darkening layer: a full-screen cut-out overlay whose holes are cut-out images under
// `rootCutouts`, each sized and bound over an interface element so it follows it. Touches inside a hole
// reach what lies below; every other touch is taken by the overlay (the overlay is its own raycast
// filter). The overlay is shown while its object is active.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CutoutOverlay;
class Graphic;
class Image;
class RectTransform;
} // namespace engine::ui

class ShadowingComplex : public engine::Component {
public:
    /// How a new cut-out image looks: its hole keeps this padding and corner rounding around it, and the
    /// image itself (usually a faint ring) is drawn in `color` over the hole.
    struct CutoutLook {
        std::string sprite;
        engine::Color color{1, 1, 1, 0};
        float padding = 0.0f;
        float cornerRadius = 0.0f;
    };
    struct Config {
        /// The darkened layer; on this component's object.
        engine::Ref<engine::ui::CutoutOverlay> overlay{};
        /// Parent of the cut-outs.
        engine::Ref<engine::ui::RectTransform> rootCutouts{};
        CutoutLook templateCutout{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Turning on clears the cut-outs first; turning off keeps them until the next turn-on or clear.
    void SetShadowing(bool state);
    bool IsShadowing() const;
    /// Destroys every cut-out, the last first.
    void ClearShadowing();
    /// Shows the overlay and cuts holes over `targets`.
    void Cutout(const std::vector<engine::ui::Graphic*>& targets);
    void AddCutout(const std::vector<engine::ui::Graphic*>& targets);
    /// A cut-out over `target`'s rectangle, bound to follow it; it takes an image target's sprite.
    engine::ui::Image* AddCutout(engine::ui::Graphic& target);
    /// The same over an element that may draw nothing itself (a button whose pictures are its children).
    engine::ui::Image* AddCutout(engine::ui::RectTransform& target, const std::string& sprite = {});

    /// The cut-outs shown now, in creation order (destroyed ones read none).
    const std::vector<engine::Ref<engine::ui::Image>>& ActiveCutouts() const { return _activeCutouts; }
    /// False when `screenPoint` lies in a cut-out, so the touch passes through.
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;

private:
    /// The overlay's holes are the cut-outs that still exist.
    void RebuildHoles();

    Config _config;
    std::vector<engine::Ref<engine::ui::Image>> _activeCutouts;
};
