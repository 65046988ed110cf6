/*
 * Builds a drawn part as a child object, setting its local pose and scale before adding the
 * renderer.
 */
#include "engine/parts/PrimitivePart.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer& PrimitivePart::Add(Transform& parent, const Desc& desc) {
    SceneObject& part = SceneObject::Create(desc.name, &parent);
    Transform& t = part.GetTransform();
    t.SetLocalPosition(desc.position);
    t.SetLocalEulerAngles(desc.eulerAngles);
    t.SetLocalScale(desc.scale);
    // Copies the shared pointer, so one Desc can serve several parts; `color` is ignored when a
    // material is given.
    auto material = desc.material ? desc.material : Material::Lit(desc.color, desc.name);
    return part.AddComponent<MeshRenderer>(desc.type, desc.shading, std::move(material));
}

} // namespace engine
