#pragma once
// What the breakable templates (bottles, flasks, the track gift) share: the breakable shell around an
// intact model — the object installer, the health holder, the DestructibleObject with its trigger, and the
// pre-broken variants as kinematic shards under an inactive root each — built from a list of shard boxes
// per variant, and the handlers every breakable template carries: the hit and break sounds, the break
// haptic, the shake of a hit, the clearing of the pieces, and the coins with their burst of small balls
// (a bottle) or the board gift (a gift), with their floating text.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Primitives.h"

namespace engine {
class Material;
class SceneObject;
} // namespace engine
class DestructibleObject;
class ShatterConfig;

namespace BreakableParts {

/// One shard: a box of the variant, in the template root's frame.
struct Shard {
    engine::Vec3 position{0, 0, 0};
    engine::Vec3 eulerAngles{0, 0, 0};
    engine::Vec3 scale{1, 1, 1};
    std::shared_ptr<engine::Material> material{};
};

struct Desc {
    int level = 0;
    /// A gift grants a board gift when it breaks; anything else pays coins and bursts small balls.
    bool gift = false;
    /// Where the floating text starts, above the root.
    float top = 1;
    /// The small balls' colour.
    engine::Color ballsColor = engine::Color::White();
    /// The trigger box balls pass through, in the root's frame.
    engine::Vec3 triggerSize{1, 1, 1};
    engine::Vec3 triggerCenter{0, 0.5f, 0};
    engine::Shading shading = engine::Shading::Flat;
    /// How hard the pieces are thrown sideways and upwards, as shares of ShatterConfig's.
    float force = 1;
    float lift = 1;
    std::vector<std::vector<Shard>> variants{};
};

/// Builds the shell on `root` (its intact look is `intact`, a child, switched off at the break).
DestructibleObject& Build(engine::SceneObject& root, engine::SceneObject& intact, const Desc& desc,
                          const ShatterConfig& shatter);

/// Glass panes of a round body: `around` panes in each of `rows` rows (each row turned half a pane against
/// the one below), standing on the circle of `diameter` from height `bottom` to `top`.
void AddPanes(std::vector<Shard>& shards, int around, int rows, float diameter, float bottom, float top,
              float thickness, const std::shared_ptr<engine::Material>& material);

} // namespace BreakableParts
