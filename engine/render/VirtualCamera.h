#pragma once
// A camera pose that a CameraBrain can take over: it follows a target at an offset with per-axis damping,
// optionally looks at a target, and competes with other virtual cameras by priority. The live one is the
// enabled virtual camera with the highest priority; among equals, the one enabled most recently.
// Without a follow target it keeps its own object's pose. It writes its pose to its own transform.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class VirtualCamera : public Component {
public:
    struct Pose {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 60.0f;
    };

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    /// From the follow target, in world axes.
    Vec3 followOffset{0, 3, -8};
    /// Seconds to cover 99% of the way to the wanted position, per world axis; 0 follows rigidly.
    Vec3 damping{1, 1, 1};
    float fieldOfView = 60.0f;

    /// The pose this camera shows now.
    Pose State() const;
    /// Order in which virtual cameras became live (larger: later).
    std::uint64_t ActivationStamp() const { return _stamp; }

    /// Moves towards the wanted pose; the first update after becoming live snaps to it.
    void UpdatePose(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _stamp = 0;
    bool _snap = true;
};

} // namespace engine
