/*
 * Creates a child object, places it in the parent's space and gives it text set up from the
 * caller's config, returning the text component for later changes.
 */
#include "engine/parts/Label.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

WorldText& Label::Add(Transform& parent, const WorldText::Config& text, const Vec3& position,
                      std::string name) {
    SceneObject& label = SceneObject::Create(std::move(name), &parent);
    label.GetTransform().SetLocalPosition(position);
    auto& world = label.AddComponent<WorldText>();
    world.Configure(text);
    return world;
}

} // namespace engine
