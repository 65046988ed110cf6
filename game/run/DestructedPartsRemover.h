#pragma once
// Clears the flying pieces of its breakable object `delay` seconds after the break, in the way the profile
// asks (SaveGame.RemovePartsType, switched from the cheats panel): Disable switches them off at once; Move
// takes them out of the physics and sinks them 2 units over a second, then switches them off; Alpha fades
// them out over a second and leaves them on. Our lit material has no fresnel rim, so the fade is of the
// pieces' own material alpha, drawn transparent. Until then a piece that has lain still for kSettleSeconds is
// frozen where it lies: its body and collider leave the physics world, so a heap of settled shards costs the
// simulation nothing while it waits to be cleared. Nothing would move it again: the pieces' layer meets
// neither the balls nor other pieces (PhysicsSettings), only the track and what stands still on it. A piece
// that has fallen off the ground, below `lostBelow` (under the field, where nobody sees it), is switched off
// at once instead of falling on until the clearing.

#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rx/Disposable.h"
#include "game/run/DestructedPart.h"
#include "game/run/DestructibleObject.h"

class DestructedPartsRemover : public engine::Component {
public:
    /// How far a piece sinks and over how long; how long a fade lasts.
    static constexpr float kSinkDepth = 2.0f;
    static constexpr float kClearSeconds = 1.0f;
    /// A piece slower than these (units/s, rad/s) for kSettleSeconds has settled.
    static constexpr float kSettleSpeed = 0.4f;
    static constexpr float kSettleAngularSpeed = 0.8f;
    static constexpr float kSettleSeconds = 0.1f;

    struct Config {
        float delay = 3.0f;
        /// The world height under which a piece is lost (off the ground, hidden under the field).
        float lostBelow = -std::numeric_limits<float>::infinity();
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The renderers of the pieces handed over at the break.
    const std::vector<engine::Ref<engine::MeshRenderer>>& Parts() const { return _parts; }
    /// Whether `body`, a piece of this object, has settled and been frozen out of the physics.
    static bool IsFrozen(const engine::Rigidbody& body);

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDestructedParts(const std::vector<DestructedPart>& parts);
    void Settle();
    /// Takes a piece's body and colliders out of the physics world; the piece still shows.
    static void LeavePhysics(engine::Rigidbody& body);
    void Clear();
    void Sink();
    void Fade();

    Config _config;
    engine::Ref<DestructibleObject> _obj;
    std::vector<engine::Ref<engine::MeshRenderer>> _parts;
    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
    /// Seconds each of _bodies has been still.
    std::vector<float> _stillFor;
    engine::rx::Disposable _settling;
};
