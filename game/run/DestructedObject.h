#pragma once
// One pre-broken variant of a breakable object: the root that holds its pieces (inactive until the break),
// the pieces, and how they are thrown: base and random extra mass, the sideways push, the range of the
// explosion's upwards modifier, and the speed no piece is ever thrown faster than (so a piece cannot cross
// the track's ground between two physics steps).

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/run/DestructedPart.h"

class DestructedObject {
public:
    struct Values {
        engine::Ref<engine::SceneObject> root{};
        /// At least 0.
        float defaultPartWeight = 0;
        /// Extra mass per piece, drawn between the smaller and the larger of the two values.
        engine::Vec2 additiveWeightRandomRange{0, 0};
        /// At least 0.
        float sideForceCoefficient = 0.2f;
        /// Drawn between the smaller and the larger value, whichever order they are written in.
        engine::Vec2 upwardsModifierRange{0.1f, 0};
        /// Units per second; above 0.
        float maxPartSpeed = 12.0f;
        std::vector<DestructedPart> parts{};
    };

    DestructedObject() = default;
    /// Out-of-range values are logged and brought into range.
    explicit DestructedObject(Values values);

    const engine::Ref<engine::SceneObject>& Root() const { return _values.root; }
    float DefaultPartWeight() const { return _values.defaultPartWeight; }
    engine::Vec2 AdditiveWeightRandomRange() const { return _values.additiveWeightRandomRange; }
    float SideForceCoefficient() const { return _values.sideForceCoefficient; }
    engine::Vec2 UpwardsModifierRange() const { return _values.upwardsModifierRange; }
    float MaxPartSpeed() const { return _values.maxPartSpeed; }
    const std::vector<DestructedPart>& Parts() const { return _values.parts; }

    /// A value drawn uniformly between the two components of `range`, in either order.
    static float DrawBetween(engine::Vec2 range);

private:
    Values _values;
};
