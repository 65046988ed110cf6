#pragma once
// What a gift opening on the board looks like: its lid (with the ribbon's cross and the bow) pops off,
// rising, tumbling and shrinking away, while scraps of paper and ribbon burst out towards the camera. One lid
// and one pair of bursts serve the board; a gift opened while they still play starts them again there.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine
class DraggableObject;

class GiftBurst : public engine::Component {
public:
    struct Config {
        /// The lid's model, standing on its origin at the gift's own size; off between openings.
        engine::Ref<engine::Transform> lid{};
        /// The paper's and the ribbon's scraps, burst on demand: their up axis is turned at each opening.
        engine::Ref<engine::ParticleSystem> paper{};
        engine::Ref<engine::ParticleSystem> ribbon{};
        /// The gift's edge in its own model (the lid sits that high above the gift's centre's half).
        float giftSize = 1;
        /// How far the lid rises, in gift edges, and how far it turns, in degrees.
        float rise = 1.4f;
        float tumble = 70;
        float seconds = 0.5f;
        int scraps = 14;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// 0 to 1 through the lid's flight; 0 when no lid shows.
    float LidProgress() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnOpened(DraggableObject& gift);
    void PlaceLid(float t);

    Config _config;
    engine::Vec3 _top{0};
    engine::Vec3 _up{0, 1, 0};
    engine::Vec3 _towardsCamera{0, 0, -1};
    engine::Quat _rotation{1, 0, 0, 0};
    float _scale = 1;
    float _age = -1;
};
