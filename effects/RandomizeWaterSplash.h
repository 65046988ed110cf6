#pragma once
// A water splash decal that looks different each time it appears: its texture layers turned at random,
// its flow running forwards, backwards or not at all on each axis, then one animation of its shader
// properties (the radius opening, the colour fading, the normals and flow calming down). Hiding it
// mid-animation finishes the animation at once. The decal's shader offers "_Rotation1".."_RotationN",
// "_Progress", "_NormalsSpeed" and "_NormalStrength".

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

class RandomizeWaterSplash : public engine::Component {
public:
    /// The colour the material fades to.
    engine::Color TargetColor{0, 0, 0, 0};

    struct Config {
        /// None: the renderer on this object.
        engine::Ref<engine::Renderer> renderer{};
        int texturesCount = 3;
        engine::Color startColor = engine::Color::White();
        float colorDuration = 0.0f;
        engine::tween::Ease colorEaseType = engine::tween::Ease::Linear;
        float animationDuration = 0.3f;
        engine::tween::Ease radiusAnimationEase = engine::tween::Ease::OutQuad;
        float normalsStrengthDuration = 4.0f;
        /// 0..1.
        float minimalNormalsStrength = 0.3f;
        engine::tween::Ease normalsStrengthEase = engine::tween::Ease::Linear;
    };
    void Configure(const Config& config);
    const Config& GetConfig() const { return _config; }

    const engine::tween::Sequence& Animation() const { return _animation; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Config _config;
    std::shared_ptr<engine::Material> _material;
    engine::tween::Sequence _animation;
    /// Read from the material on the first appearance (below 0 and zero mean not read yet).
    float _defaultNormalsStrength = -1.0f;
    engine::Vec2 _defaultNormalsSpeed{0, 0};
    std::optional<engine::Vec3> _home;
};
