#pragma once
// Sits on a Camera (the main one) and gives it the pose of the live virtual camera each frame, after the
// frame's updates and tweens and before LateUpdate. When the live virtual camera changes, it blends from
// where the camera was to the new one over `blendTime` seconds with an ease-in-out curve (0 cuts at once).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class CameraBrain : public Component {
public:
    float blendTime = 1.0f;
    /// Blend and damping on real time instead of game time.
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blending; }

    /// The render system calls this once per frame, before LateUpdate.
    void UpdateBrain(float dt, float unscaledDt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCamera> _active;
    VirtualCamera::Pose _from;
    float _blendElapsed = 0;
    bool _blending = false;
    bool _hasPose = false;
};

} // namespace engine
