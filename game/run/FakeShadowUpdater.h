#pragma once
// Keeps a flat shadow under its object: the shadow object stands at the top of the scene from the first
// frame on, a downward ray each physics step finds the surface below, and every frame the shadow lies just
// above that point, turned to face along the surface normal. With nothing below (a ball falling off the
// track) the shadow hides until a surface is found again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}

class FakeShadowUpdater : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::Transform> shadow{};
        engine::LayerMask mask{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// How far the ray looks down, and how far above the surface the shadow lies.
    static constexpr float kRayLength = 100.0f;
    static constexpr float kLift = 0.1f;

    bool HasHit() const { return _hasHit; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    Config _config;
    engine::RaycastHit _hit;
    bool _hasHit = false;
};
