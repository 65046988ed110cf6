/*
 * On each enable, puts the decal back at its stored place, rolls new random values into its own
 * material and starts one sequence of four parallel tweens on that material. The material's
 * authored flow and normal strength are captured once, before anything here overwrites them, and
 * later appearances start from those captured values. OnDisable ends the sequence, so the next
 * enable starts with an empty handle.
 */
#include "effects/RandomizeWaterSplash.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
// Keeps decals that land on one another apart, too little to see.
constexpr float kLiftStep = 0.001f;
constexpr float kMaxLift = 0.03f;
} // namespace

void RandomizeWaterSplash::Configure(const Config& config) {
    _config = config;
    // Negative input becomes zero: a count of 0 skips the rotation loop, and no tween gets a
    // negative duration.
    _config.texturesCount = std::max(0, config.texturesCount);
    _config.colorDuration = std::max(0.0f, config.colorDuration);
    _config.animationDuration = std::max(0.0f, config.animationDuration);
    _config.normalsStrengthDuration = std::max(0.0f, config.normalsStrengthDuration);
    _config.minimalNormalsStrength = std::clamp(config.minimalNormalsStrength, 0.0f, 1.0f);
}

void RandomizeWaterSplash::OnCreate() {
    // A renderer given through Configure wins; the lookup only fills an empty reference.
    if (!_config.renderer) _config.renderer = GetComponent<engine::Renderer>();
}

void RandomizeWaterSplash::OnEnable() {
    engine::Renderer* renderer = _config.renderer.Get();
    if (!renderer) return;
    // Taken once and kept for later appearances. A renderer with no shared materials is left
    // alone, since front() needs a non-empty list.
    if (!_material) {
        if (renderer->SharedMaterials().empty()) return;
        renderer->GetMaterial(); // makes the renderer's own copy
        _material = renderer->GetMaterials().front();
    }
    engine::Material& m = *_material;
    // From where it was placed, so a pooled decal does not creep along its normal over many appearances.
    engine::Transform& t = GetTransform();
    if (!_home) _home = t.LocalPosition();
    t.SetLocalPosition(*_home);
    t.SetPosition(t.Position() + t.Up() * (kLiftStep * engine::Random::Range(-kMaxLift, kMaxLift)));

    for (int i = 1; i <= _config.texturesCount; ++i)
        m.SetFloat("_Rotation" + std::to_string(i), engine::Random::Range(0.0f, 360.0f));

    // The material still holds its authored speed only before the first SetVector below, so it
    // must be read here. A squared length under 1e-10 counts as not read.
    if (glm::dot(_defaultNormalsSpeed, _defaultNormalsSpeed) < 1e-10f) {
        const engine::Vec4 speed = m.GetVector("_NormalsSpeed");
        _defaultNormalsSpeed = {speed.x, speed.y};
    }
    // The integer upper bound is exclusive, so each factor is -1, 0 or 1: a speed of (0.2, 0.1)
    // with factors -1 and 0 flows at (-0.2, 0).
    const auto sx = static_cast<float>(engine::Random::Range(-1, 2));
    const auto sy = static_cast<float>(engine::Random::Range(-1, 2));
    const engine::Vec4 flow{_defaultNormalsSpeed.x * sx, _defaultNormalsSpeed.y * sy, 0, 0};
    m.SetVector("_NormalsSpeed", flow);
    if (_defaultNormalsStrength < 0) _defaultNormalsStrength = m.GetFloat("_NormalStrength");
    m.SetColor(_config.startColor);

    using namespace engine::tween;
    // The setters capture this shared pointer, so the material lives as long as any tween that
    // writes to it.
    std::shared_ptr<engine::Material> material = _material;
    auto setFloat = [material](const char* name) {
        return [material, name](float v) { material->SetFloat(name, v); };
    };
    _animation.Kill();
    _animation = NewSequence(*this);
    // All four tweens are inserted at time 0 and run side by side, so the longest sets the length:
    // 4 seconds with the default durations.
    _animation.Insert(0, FromTo(*this, 0.0f, 1.0f, _config.animationDuration, setFloat("_Progress"))
                             .SetEase(_config.radiusAnimationEase));
    _animation.Insert(0, FromTo(*this, _config.startColor, TargetColor, _config.colorDuration,
                                [material](const engine::Color& c) { material->SetColor(c); })
                             .SetEase(_config.colorEaseType));
    _animation.Insert(0, FromTo(*this, _defaultNormalsStrength, _config.minimalNormalsStrength,
                                _config.normalsStrengthDuration, setFloat("_NormalStrength"))
                             .SetEase(_config.normalsStrengthEase));
    _animation.Insert(0,
                      FromTo(*this, flow, engine::Vec4(0), _config.normalsStrengthDuration,
                             [material](const engine::Vec4& v) { material->SetVector("_NormalsSpeed", v); })
                          .SetEase(_config.normalsStrengthEase));
    _animation.SetLink(GetObject());
}

void RandomizeWaterSplash::OnDisable() {
    if (_animation && _animation.IsActive()) _animation.Kill(true);
    _animation = {};
}
