#pragma once
// Keeps its object at the weighted average of the world positions of its sources, plus an offset, after
// every frame's updates. The weight blends between the rest position (0) and the constrained one (1);
// axes can be left free.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class PositionConstraint final : public Component {
public:
    struct Source {
        Ref<Transform> sourceTransform;
        float weight = 1.0f;
    };

    std::vector<Source> sources;
    Vec3 translationOffset{0, 0, 0};
    Vec3 translationAtRest{0, 0, 0};
    float weight = 1.0f;
    bool constraintActive = true;
    bool affectX = true, affectY = true, affectZ = true;

    /// Applies the constraint now.
    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

} // namespace engine::ui
