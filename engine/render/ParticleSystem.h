#pragma once
// Simulates particles on the CPU and draws them as camera-facing sprites: bursts and a rate over time,
// lifetime, start speed (a range), size and colour, gravity, collision with a plane (bounce, dampen,
// lifetime loss), play and stop. Particles move in world space and fade out over the last part of their
// life. Its random numbers come from its own generator, so cosmetic effects never shift gameplay's
// random sequence.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Transform;

class ParticleSystem : public Renderer {
public:
    struct Range {
        float min = 1, max = 1;
        Range() = default;
        Range(float v) : min(v), max(v) {}
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    struct Burst {
        float time = 0;
        int count = 10;
    };
    /// Ring: directions flat around the up axis, so a burst spreads as a ring in the object's XZ plane.
    enum class Shape { Sphere, Hemisphere, Cone, Ring };
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color = Color::White();
    };

    // Main.
    float duration = 1.0f;
    bool looping = false;
    /// Play at the first update after each enable.
    bool playOnAwake = true;
    Range startLifetime{1.0f};
    Range startSpeed{2.0f, 5.0f};
    Range startSize{0.2f};
    Color startColor = Color::White();
    /// Multiplies the world's gravity (0, -9.81, 0).
    float gravityModifier = 1.0f;
    int maxParticles = 500;

    // Emission.
    float rateOverTime = 0.0f;
    std::vector<Burst> bursts{Burst{}};

    // Shape: directions around the object's up axis (+Y).
    Shape shape = Shape::Sphere;
    float shapeRadius = 0.0f;
    /// Half-angle of the cone in degrees.
    float coneAngle = 25.0f;

    // Collision with a plane: the plane's transform (its up axis is the normal), or y = planeHeight.
    bool collision = false;
    Ref<Transform> collisionPlane;
    float planeHeight = 0.0f;
    /// Fraction of the speed into the plane kept, reversed, on a hit.
    float bounce = 0.5f;
    /// Fraction of the whole speed lost on a hit.
    float dampen = 0.1f;
    /// Fraction of the lifetime lost on a hit.
    float lifetimeLoss = 0.0f;

    /// Size at the end of a particle's life, as a multiple of its start size.
    float endSizeScale = 1.0f;
    /// The last fraction of a life over which a particle fades out.
    float fadeOut = 0.3f;
    /// Picture of one particle (the atlas's soft circle when none is set).
    std::shared_ptr<Sprite> sprite;
    bool additive = false;

    void Play();
    /// Stops emitting; with `clear` the live particles go too.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Emits `count` particles at once.
    void Emit(int count);
    /// From Play until Stop, or until a non-looping system has finished and its particles are gone.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Seconds since Play (wrapping with looping).
    float GetTime() const { return _time; }

    /// Advances the simulation (Update does this with the frame's game time).
    void Simulate(float dt);

    void Submit(RenderQueue& queue, const Camera& camera) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    float Random01();
    float Sample(const Range& r) { return r.min + (r.max - r.min) * Random01(); }
    Vec3 RandomDirection();

    std::vector<Particle> _particles;
    std::vector<DynamicVertex> _verts;
    std::vector<std::uint32_t> _idx;
    std::vector<std::uint32_t> _order;
    std::uint64_t _rng = 0;
    float _time = 0;
    float _rateAccumulator = 0;
    std::size_t _nextBurst = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _playPending = false;
};

} // namespace engine
