#pragma once
// Keeps an element where it was laid out unless that would bring it, grown to its largest scale (a pop),
// closer than a gap to the right edge of a neighbour: then it stands just far enough to the right. A
// narrow screen moves it once and for good, so a pop never slides it under the neighbour.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Gearbox::UserInterfaceManager {

class KeepRightOf : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::ui::RectTransform> neighbour{};
        /// In the canvas's reference pixels.
        float gap = 10.0f;
        /// The largest scale the element takes.
        float maxScale = 1.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;
    void LateUpdate() override { Place(); }

private:
    void Place();

    Config _config;
    float _restX = 0;
};

} // namespace Gearbox::UserInterfaceManager
