/*
 * Small helpers for code that builds templates: level names, materials and layers. Glass is Glossy
 * with a fixed highlight and the transparent render mode, and PutOnLayer logs a name it cannot
 * resolve instead of stopping the build.
 */
#include "game/scenes/templates/TemplateParts.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"

namespace TemplateParts {

// Entry i of the result names level i + 1: a count of 3 calls name(1), name(2) and name(3). A
// count of 0 gives an empty list.
std::vector<std::string> LevelNames(const std::function<std::string(int)>& name, int count) {
    std::vector<std::string> names;
    for (int level = 1; level <= count; ++level)
        names.push_back(name(level));
    return names;
}

std::shared_ptr<engine::Material> Glossy(const engine::Color& color, float specular, float shininess) {
    auto material = engine::Material::Lit(color);
    material->SetSpecular(specular);
    material->SetShininess(shininess);
    return material;
}

std::shared_ptr<engine::Material> Glass(const engine::Color& color, float opacity) {
    // A thin pane: brighter than the body's colour, so the shards glint against the track.
    auto material = Glossy({color.r, color.g, color.b, opacity}, 1.4f, 64);
    // The opacity sits in the colour's alpha, which needs the transparent mode to be blended with
    // what lies behind.
    material->renderMode = engine::Material::RenderMode::Transparent;
    return material;
}

void PutOnLayer(engine::SceneObject& object, std::string_view layer) {
    const int index = engine::LayerMask::NameToLayer(layer);
    if (index < 0) {
        engine::Log::Error("Template " + object.Name() + ": PhysicsSettings names no layer \"" +
                           std::string(layer) + "\"");
        return;
    }
    object.SetLayer(index);
}

} // namespace TemplateParts
