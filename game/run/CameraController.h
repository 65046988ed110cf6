#pragma once
// Chooses what the main camera shows, through the engine's virtual cameras and the brain's blends: the
// board camera while the player works on the board, then one of the follow cameras, which all follow the
// same target (the balls follower). The board camera outranks the follow cameras, so switching it off hands
// the view to the active follow camera with a blend.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class VirtualCamera;
} // namespace engine

class CameraController : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::VirtualCamera> mergeCamera{};
        std::vector<engine::Ref<engine::VirtualCamera>> followCameras{};
        int cameraIndex = 0;
    };
    void Configure(const Config& config);
    const Config& GetConfig() const { return _config; }

    /// Every follow camera follows (and looks along with) this transform.
    void SetTarget(engine::Transform& target);
    /// The board camera on (true) or off (false).
    void SetCamera(bool merge);
    /// The follow camera at `index` on and every other one off; an index out of range is logged and ignored.
    void SwitchFollowCamera(int index);
    /// The next follow camera, wrapping to the first past the last.
    void SwitchFollowCamera();
    int CameraIndex() const { return _cameraIndex; }

protected:
    void Start() override;

private:
    Config _config;
    int _cameraIndex = 0;
};
