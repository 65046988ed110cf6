#pragma once
// What a merge looks like besides the new ball's punch: a flash (a glowing sphere around the new ball that
// swells and fades) and a ring of sparks in the new ball's colour spreading across the board's plane. One
// flash and one ring serve the board; a merge while they still play starts them again at the new ball.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine
class DraggableObject;
class MergeManager;

class MergeBurst : public engine::Component {
public:
    struct Config {
        engine::Ref<MergeManager> board{};
        /// A sphere of diameter 1 with an additive material of its own; off between merges.
        engine::Ref<engine::MeshRenderer> flash{};
        /// The sparks, burst on demand: their up axis is turned towards the camera at each merge.
        engine::Ref<engine::ParticleSystem> ring{};
        /// The sparks' colour per ball level (white past the list).
        std::vector<engine::Color> levelColors{};
        /// The flash starts as wide as `flashFrom` and swells to `flashTo` (world units), fading out.
        float flashFrom = 0.8f;
        float flashTo = 1.8f;
        float flashSeconds = 0.3f;
        float flashAlpha = 0.85f;
        int sparks = 24;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The flash's strength now (0 when none shows).
    float FlashStrength() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMerged(DraggableObject& ball);

    Config _config;
    engine::tween::Tween _flashTween;
    float _strength = 0;
};
