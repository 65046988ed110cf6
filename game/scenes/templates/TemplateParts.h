#pragma once
// What the game's template families share: their per-level names, a glossy lit material, the shading a
// look asks for, and putting an object on a named physics layer.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Primitives.h"

namespace engine {
class Material;
class SceneObject;
} // namespace engine

namespace TemplateParts {

/// The names of levels 1 to `count` of a family ("Ball_1", "Ball_2", ...).
std::vector<std::string> LevelNames(const std::function<std::string(int shownLevel)>& name, int count);

std::shared_ptr<engine::Material> Glossy(const engine::Color& color, float specular, float shininess);
/// Broken glass: the colour seen through at `opacity`, with a sharp bright highlight where it catches the
/// light.
std::shared_ptr<engine::Material> Glass(const engine::Color& color, float opacity);

inline engine::Shading ShadingOf(bool flat) {
    return flat ? engine::Shading::Flat : engine::Shading::Smooth;
}

/// Puts the object on the layer of that name in PhysicsSettings; a name the settings do not know is
/// logged as an error and the object stays where it is.
void PutOnLayer(engine::SceneObject& object, std::string_view layer);

} // namespace TemplateParts
