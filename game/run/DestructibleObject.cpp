#include "game/run/DestructibleObject.h"

#include <bit>
#include <cmath>

#include "Gearbox/HealthSystem/HealthComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/physics/ForceMode.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/DamageOverrider.h"
#include "game/run/DestructionContainer.h"
#include "game/run/HealthOverrider.h"

using Gearbox::HealthSystem::HealthComponent;

namespace {
// Where the explosion reaches, from its centre; the pieces of one bottle all lie inside it.
constexpr float kExplosionRadius = 0.5f;

void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
} // namespace

void DestructibleObject::Inject(engine::Context& context) {
    _catalogue = context.TryResolve<DestructibleObjectsConfig>();
    _health = context.TryResolve<HealthComponent>();
    // An object built without its installer still finds the holder it carries.
    if (!_health || !_health->GetObject().GetTransform().IsChildOf(GetTransform()))
        _health = GetObject().GetComponentInChildren<HealthComponent>(true);
}

void DestructibleObject::Start() {
    if (_config.initOnFirstFrame && !_inited)
        InitWithCopy(DestructibleObjectData(DestructibleObjectType::Bottle, _config.level));
}

void DestructibleObject::Init(DestructibleObjectData& record) {
    _data = record;
    _record = &record;
    SetUp();
}

void DestructibleObject::InitWithCopy(const DestructibleObjectData& data) {
    _data = data;
    _record = nullptr;
    SetUp();
}

void DestructibleObject::SetUp() {
    float health = 1;
    if (auto* overrider = GetComponent<HealthOverrider>())
        health = overrider->Health();
    else if (_catalogue)
        health = _catalogue->GetHealth(_config.level);
    else
        engine::Log::Error("DestructibleObject '" + GetObject().Name() + "': no bottle catalogue; health 1");
    if (_health)
        _health->SetMaxHealth(health, true);
    else
        engine::Log::Error("DestructibleObject '" + GetObject().Name() + "': no health holder");

    if (auto* overrider = GetComponent<DamageOverrider>())
        _returnedDamage = overrider->Damage();
    else if (_catalogue)
        _returnedDamage = _catalogue->GetDamage(_config.level);

    SetActive(_config.enableOnDestructed, false);
    SetActive(_config.disableOnDestructed, true);
    _destructed = false;
    _inited = true;
    onInited();
}

void DestructibleObject::OnInited(std::function<void()> callback) {
    if (!callback) return;
    if (_inited)
        callback();
    else
        onInited.Subscribe(*this, std::move(callback));
}

bool DestructibleObject::IsDestructed() const {
    return _destructed || (_health && _health->IsDead());
}

bool DestructibleObject::TryDestruct(const engine::Vec3& collisionPoint, float force, float velocity,
                                     float damage, float& returnedDamage) {
    // Two bodies can reach the trigger in the same physics step, before the first break switched it off:
    // the later one meets broken glass, which neither hurts it nor pays a second time.
    if (IsDestructed()) {
        returnedDamage = 0;
        return false;
    }
    returnedDamage = _returnedDamage;
    if (_health) _health->ApplyDamage(damage);
    if (IsDestructed() || !_health) {
        Destruct(collisionPoint, force, velocity);
        return true;
    }
    onDamaged();
    return false;
}

void DestructibleObject::Destruct(const engine::Vec3& collisionPoint, float force, float velocity) {
    _destructed = true;
    _destructedVelocity = velocity;
    if (_config.trigger) _config.trigger->SetEnabled(false);
    SetActive(_config.enableOnDestructed, true);
    SetActive(_config.disableOnDestructed, false);
    Scatter(force * velocity, collisionPoint);
    onDestructed();
}

void DestructibleObject::Scatter(float strength, const engine::Vec3& point) {
    if (!_config.container) return;
    const auto& variants = _config.container->DestructedObjects();
    if (variants.empty()) return;
    const DestructedObject& variant =
        variants[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
    const std::uint32_t mask = _config.layerWhenDestructed.value;
    if (std::popcount(mask) != 1)
        engine::Log::Error("DestructibleObject '" + GetObject().Name() +
                           "': the layer for broken pieces must be exactly one layer");
    const int layer = mask ? std::bit_width(mask) - 1 : GetObject().Layer();
    for (const DestructedPart& part : variant.Parts())
        Throw(variant, part, layer, strength, point);
    // The pieces have left it by now: activating it earlier would put every piece into the physics world
    // as a trigger first, only to take it out and put it back for each change Throw makes.
    if (variant.Root()) variant.Root()->SetActive(true);
    onDestructedParts(variant.Parts());
}

void DestructibleObject::Throw(const DestructedObject& variant, const DestructedPart& part, int layer,
                               float strength, const engine::Vec3& point) const {
    engine::Rigidbody* body = part.Rigid.Get();
    if (!body) {
        engine::Log::Error("DestructibleObject '" + GetObject().Name() + "': a piece has no rigid body");
        return;
    }
    engine::SceneObject& piece = body->GetObject();
    // Everything that decides how the piece joins the physics world is set while it is still out of it
    // (under the inactive variant): it joins once, as the dynamic solid it stays, instead of being taken
    // out and put back for the mass, the parent, the layer, the body type and the trigger flag in turn.
    body->SetMass(variant.DefaultPartWeight() +
                  DestructedObject::DrawBetween(variant.AdditiveWeightRandomRange()));
    piece.SetLayer(layer);
    body->SetIsKinematic(false);
    if (engine::Collider* collider = part.Collider.Get()) collider->SetIsTrigger(false);
    piece.GetTransform().SetParent(nullptr, true);
    piece.SetActive(true);
    body->AddExplosionForce(strength, point, kExplosionRadius,
                            DestructedObject::DrawBetween(variant.UpwardsModifierRange()),
                            engine::ForceMode::Impulse);
    const int side = engine::Random::Range(-1, 2);
    body->AddRelativeForce({static_cast<float>(side) * strength * variant.SideForceCoefficient(), 0, 0},
                           engine::ForceMode::VelocityChange);
    // A piece faster than this could cross the ground between two steps and fall out of the world.
    const engine::Vec3 v = body->Velocity();
    const float speed = glm::length(v);
    if (speed > variant.MaxPartSpeed()) body->SetVelocity(v * (variant.MaxPartSpeed() / speed));
}
