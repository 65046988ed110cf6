#pragma once
// The root component of a world-anchored view template (a health bar, a marker). It is shown while its
// target is active, placed at the screen projection of its target, and removed once the target is gone.
// Subclasses subscribe to their target in Init() and add conditions to IsEnabled().

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Gearbox::WorldUI {

class BaseWorldUITarget;

class BaseWorldUIView : public engine::Component {
public:
    BaseWorldUITarget* Target() const { return _target.Get(); }
    void Init(BaseWorldUITarget& target);

    virtual bool IsEnabled() const;
    virtual bool IsDeleted() const;
    virtual void UpdateEnabled();
    virtual void UpdatePosition(const engine::Camera& camera);

protected:
    virtual void Init() {}

    engine::Ref<BaseWorldUITarget> _target;
};

} // namespace Gearbox::WorldUI
