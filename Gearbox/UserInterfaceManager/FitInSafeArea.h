#pragma once
// Keeps a window's content on any screen: the rectangle covers the device's safe area (the screen minus
// notches and rounded corners) and scales itself down, about its centre, until content of the given size
// with a margin round it fits inside; never up, so a phone in portrait shows the layout as designed. It
// follows the screen as it changes (a resized window, a turned device). A covering one also grows by as
// much as it shrinks, so that scaled it covers the safe area again: what is anchored to its edges stays at
// the screen's edges, laid out as on a screen that has room for the content.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Gearbox::UserInterfaceManager {

class FitInSafeArea : public engine::Component {
public:
    struct Config {
        /// The content's size in the canvas's reference pixels, and the room kept free around it.
        engine::Vec2 contentSize{0, 0};
        float margin = 40.0f;
        bool cover = false;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The scale the content needs on a safe area of `safe` reference pixels (at most 1).
    static float FitScale(engine::Vec2 safe, engine::Vec2 content, float margin);

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    Config _config;
};

} // namespace Gearbox::UserInterfaceManager
