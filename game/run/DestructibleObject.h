#pragma once
// A breakable object on the track (a bottle or a gift). It holds a health holder, takes the hits a ball
// deals through its trigger and tells the ball how much damage it takes back; when its health runs out it
// breaks exactly once: the trigger goes off, the intact look is swapped for one of its pre-broken
// variants, whose pieces fly apart under physics. Each stage is an event; the reactions (coins, sounds,
// clearing the pieces, ...) are handler components on the same object.
//
// Health and returned damage follow the template's own Level (or a HealthOverrider/DamageOverrider beside
// it), never the level of the description it was built from: a description raised past the catalogue's
// last level builds the last level's template and plays as that template.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "game/run/DestructedPart.h"
#include "game/save/DestructibleObjectData.h"

namespace Gearbox::HealthSystem {
class HealthComponent;
}
class DestructibleObjectsConfig;
class DestructionContainer;
class DestructedObject;

class DestructibleObject : public engine::Component {
public:
    engine::Event<> onDestructed;
    engine::Event<const std::vector<DestructedPart>&> onDestructedParts;
    engine::Event<> onDamaged;
    engine::Event<> onInited;

    struct Config {
        /// Set itself up on its first frame (an object placed directly in a scene).
        bool initOnFirstFrame = false;
        engine::Ref<DestructionContainer> container{};
        /// The volume balls pass through, on this object.
        engine::Ref<engine::Collider> trigger{};
        /// Bottle level of this template.
        int level = 0;
        /// Exactly one layer: where the flying pieces go.
        engine::LayerMask layerWhenDestructed{};
        /// Switched on when broken and off when set up; the other list the other way round.
        std::vector<engine::Ref<engine::SceneObject>> enableOnDestructed{};
        std::vector<engine::Ref<engine::SceneObject>> disableOnDestructed{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Sets the object up from the saved line entry `record`, which must outlive the object (the profile's
    /// own entry: the gift handler finds and marks it by its address).
    void Init(DestructibleObjectData& record);
    /// Sets the object up from a description of its own (no saved entry behind it).
    void InitWithCopy(const DestructibleObjectData& data);
    /// Runs `callback` now when set up, else once the set-up happens.
    void OnInited(std::function<void()> callback);

    /// One hit of `damage` at `collisionPoint` by a body of speed `velocity`; `returnedDamage` is the damage
    /// the hitting body takes back, on every hit. True when this hit broke the object. An object breaks
    /// once: a hit on a broken object (two balls in the same step) changes nothing and returns false.
    virtual bool TryDestruct(const engine::Vec3& collisionPoint, float force, float velocity, float damage,
                             float& returnedDamage);

    const DestructibleObjectData& Data() const { return _data; }
    /// Whether `entry` is the saved entry this object was set up from (the very record, not an equal one).
    bool IsBuiltFrom(const DestructibleObjectData& entry) const { return _record == &entry; }
    /// Marks the object's own description too when the handler marks its saved entry.
    void SetDataLevel(int level) { _data.Level = level; }
    float DestructedVelocity() const { return _destructedVelocity; }
    bool IsDestructed() const;
    bool IsInited() const { return _inited; }
    int Level() const { return _config.level; }
    /// The bottle catalogue (nullptr when the context has none).
    const DestructibleObjectsConfig* Catalogue() const { return _catalogue; }
    Gearbox::HealthSystem::HealthComponent* Health() const { return _health.Get(); }
    float ReturnedDamage() const { return _returnedDamage; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    void SetUp();
    void Destruct(const engine::Vec3& collisionPoint, float force, float velocity);
    void Scatter(float strength, const engine::Vec3& point);
    void Throw(const DestructedObject& variant, const DestructedPart& part, int layer, float strength,
               const engine::Vec3& point) const;

    Config _config;
    DestructibleObjectData _data;
    const DestructibleObjectData* _record = nullptr;
    float _destructedVelocity = 0;
    engine::Ref<Gearbox::HealthSystem::HealthComponent> _health;
    const DestructibleObjectsConfig* _catalogue = nullptr;
    float _returnedDamage = 1;
    bool _inited = false;
    bool _destructed = false;
};
