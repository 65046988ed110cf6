#pragma once
// The objects one part of a scene builder makes for another (the merge camera, the board's sell area, the
// level's lines): bound in the scene's context under an identifier by the part that makes them, and
// resolved from it by the part that fills them, instead of searching the scene's objects by name. A missing
// one is an error naming it, and the part is built without it.

#include <string>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

class SceneAnchors {
public:
    static constexpr const char* kMergeCamera = "Merge Camera";
    static constexpr const char* kSellArea = "Sell Area";

    /// A root object of `scene` named and bound as `id`.
    static engine::SceneObject& Create(engine::Scene& scene, const std::string& id);
    /// The object bound as `id`; none (logged with `who` asked) when no part bound it.
    static engine::SceneObject* Resolve(engine::Scene& scene, const std::string& id, const std::string& who);
};
