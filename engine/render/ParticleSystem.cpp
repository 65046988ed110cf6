/*
 * Emits, moves and draws the particles of one effect. Play resets the clock, the rate remainder
 * and the burst cursor together, then each Update passes the frame's time to Simulate, which
 * emits, integrates, collides and erases expired particles in that order. Submit turns the
 * surviving list into one camera-facing quad per particle. Particles are stored in world space, so
 * moving the object affects just those emitted afterwards.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr float kRestingSpeed = 0.5f; // units per second into the collision plane
}

void ParticleSystem::OnCreate() {
    // Seeded from the instance id: the same scene gives the same effect, without drawing on engine::Random.
    _rng = InstanceId() * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Played at the next update rather than here, so code that adds the system and then configures it
    // (and pooled effects enabled again) get the configured effect.
    _playPending = playOnAwake;
}

float ParticleSystem::Random01() {
    // xorshift64*
    _rng ^= _rng >> 12;
    _rng ^= _rng << 25;
    _rng ^= _rng >> 27;
    std::uint64_t r = _rng * 2685821657736338717ull;
    // The top 24 bits fit a float exactly, so the result can be 0 but never rounds up to 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1u << 24);
}

Vec3 ParticleSystem::RandomDirection() {
    // Uniform on the sphere, then folded into the hemisphere or cone around +Y.
    float z = Random01() * 2 - 1, a = Random01() * 2 * math::Pi;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 d{r * std::cos(a), z, r * std::sin(a)};
    switch (shape) {
    case Shape::Sphere:
        break;
    case Shape::Hemisphere:
        d.y = std::abs(d.y);
        break;
    case Shape::Cone: {
        float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * math::Deg2Rad);
        // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the
        // cone's cap. With coneAngle 25, cosMax is about 0.906, so cy falls between 0.906 and 1.
        float cy = 1 - Random01() * (1 - cosMax);
        float sr = std::sqrt(std::max(0.0f, 1 - cy * cy));
        d = {sr * std::cos(a), cy, sr * std::sin(a)};
        break;
    }
    case Shape::Ring:
        d = {std::cos(a), 0, std::sin(a)};
        break;
    }
    return d;
}

void ParticleSystem::Play() {
    _playPending = false;
    _playing = true;
    _emitting = true;
    _time = 0;
    _rateAccumulator = 0;
    _nextBurst = 0;
    // Simulate walks the bursts with a cursor that moves forward, so they must be in time order: a
    // late burst placed first would hold back the earlier ones behind it.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Bursts at time 0 go out at once, so a system played this frame shows this frame.
    Simulate(0);
}

// Without clear, live particles stay in the list and Simulate goes on moving them until they
// expire, though IsPlaying turns false at once.
void ParticleSystem::Stop(bool clear) {
    _playPending = false;
    _playing = false;
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    const Vec3 origin = t.Position();
    const Quat rot = t.Rotation();
    // Particles beyond maxParticles are dropped, not queued: with 490 alive and a limit of 500,
    // Emit(30) adds 10.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        Particle p;
        Vec3 dir = rot * RandomDirection();
        p.position = origin + dir * (shapeRadius * Random01());
        p.velocity = dir * Sample(startSpeed);
        // The floor keeps lifetime above zero, since Submit divides age by it.
        p.lifetime = std::max(1e-3f, Sample(startLifetime));
        p.size = Sample(startSize);
        p.color = startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (_playPending) Play();
    Simulate(Time::deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (_emitting) {
        _time += dt;
        const float loopLength = std::max(duration, 0.01f);
        // One pass per loop crossed, so a long step skips no bursts. With looping, duration 1 and
        // _time at 2.3, two passes fire the bursts still due up to 1 and wrap, then a third fires
        // those up to 0.3.
        for (;;) {
            float horizon = _time >= loopLength ? loopLength : _time;
            while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= horizon) {
                Emit(bursts[_nextBurst].count);
                ++_nextBurst;
            }
            if (_time < loopLength) break;
            if (!looping) {
                _emitting = false;
                _time = loopLength;
                break;
            }
            _time -= loopLength;
            _nextBurst = 0;
        }
        if (_emitting && rateOverTime > 0) {
            // The fraction left over carries into the next step. At rate 10 and dt 0.016 each step
            // adds 0.16, so the seventh reaches 1.12, emits one particle and keeps 0.12.
            _rateAccumulator += rateOverTime * dt;
            int n = static_cast<int>(_rateAccumulator);
            _rateAccumulator -= static_cast<float>(n);
            Emit(n);
        }
    }

    const Vec3 gravity{0, -9.81f * gravityModifier, 0};
    Vec3 planePoint{0, planeHeight, 0}, planeNormal{0, 1, 0};
    if (collisionPlane) {
        planePoint = collisionPlane->Position();
        planeNormal = collisionPlane->Up();
    }
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (collision) {
            float d = glm::dot(p.position - planePoint, planeNormal);
            float into = glm::dot(p.velocity, planeNormal);
            if (d < 0 && into < 0) {
                p.position -= planeNormal * d;
                // A particle resting on the plane meets it every step; only a real impact bounces and
                // costs lifetime, or resting particles would die at once.
                if (into < -kRestingSpeed) {
                    // Cancels the inward speed and adds the bounced part. With into -4 and bounce
                    // 0.5 the speed along the normal becomes 2, and dampen 0.1 then leaves 1.8.
                    p.velocity -= planeNormal * (into * (1 + bounce));
                    p.velocity *= (1 - dampen);
                    p.age += lifetimeLoss * p.lifetime;
                } else {
                    p.velocity -= planeNormal * into;
                }
            }
        }
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Submit(RenderQueue& queue, const Camera& camera) {
    if (_particles.empty()) return;
    const Transform& ct = camera.GetTransform();
    const Vec3 right = ct.Right(), up = ct.Up(), fwd = ct.Forward(), camPos = ct.Position();
    std::shared_ptr<Sprite> s = sprite ? sprite : SpriteAtlas::Default().Get("SoftCircle");
    if (!s || !s->texture) return;
    const Color tint = MaterialFor(0).GetColor();

    // Indices are sorted instead of the particles, which keep their place in the list. Alpha
    // blending needs the farthest along the view direction first; additive blending sums, so order
    // does not matter there.
    _order.resize(_particles.size());
    std::iota(_order.begin(), _order.end(), 0u);
    if (!additive)
        std::sort(_order.begin(), _order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return glm::dot(_particles[a].position - camPos, fwd) >
                   glm::dot(_particles[b].position - camPos, fwd);
        });
    _verts.clear();
    _idx.clear();
    const float u0 = s->uv.x, u1 = s->uv.x + s->uv.width, v0 = s->uv.y, v1 = s->uv.y + s->uv.height;
    for (std::uint32_t i : _order) {
        const Particle& p = _particles[i];
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float half = p.size * math::Lerp(1.0f, endSizeScale, life) * 0.5f;
        // With fadeOut 0.3, a particle at 0.85 of its life has 0.15 left and gets half its alpha.
        float fade = fadeOut > 0 ? std::clamp((1 - life) / fadeOut, 0.0f, 1.0f) : 1.0f;
        Vec4 c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a * fade};
        Vec3 r = right * half, u = up * half;
        auto b = static_cast<std::uint32_t>(_verts.size());
        _verts.push_back({p.position - r - u, {u0, v0}, c});
        _verts.push_back({p.position + r - u, {u1, v0}, c});
        _verts.push_back({p.position + r + u, {u1, v1}, c});
        _verts.push_back({p.position - r + u, {u0, v1}, c});
        _idx.insert(_idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The whole system is one queue item sorted by the object's position, so its particles do not
    // interleave with other blended draws.
    queue.AddDynamic(_verts, _idx, s->texture->Handle(queue.Server()),
                     additive ? BlendMode::Additive : BlendMode::Alpha, GetTransform().Position());
}

} // namespace engine
