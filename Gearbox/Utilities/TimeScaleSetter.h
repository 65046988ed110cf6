#pragma once
// Sets the global time scale each time it is enabled, without restoring it afterwards.

#include "engine/core/Component.h"

namespace Gearbox::Utilities {

class TimeScaleSetter : public engine::Component {
public:
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }

protected:
    void OnEnable() override;

private:
    float _timeScale = 1.0f;
};

} // namespace Gearbox::Utilities
