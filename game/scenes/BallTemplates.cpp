#include "game/scenes/BallTemplates.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Prefab.h"
#include "engine/parts/Label.h"
#include "engine/parts/PrimitivePart.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenes/BallLook.h"
#include "game/scenes/TemplateParts.h"

void BallTemplates::BuildModel(engine::SceneObject& root, const BallLook& look, int index) {
    // The index is zero-based, while the number drawn is one higher. An index outside the look's
    // levels makes at() throw, a negative one too, because the cast turns it into a huge value.
    const BallLook::Level& level = look.Levels().at(static_cast<std::size_t>(index));
    engine::PrimitivePart::Add(root.GetTransform(), {.name = "Body",
                                                     .type = engine::PrimitiveType::Sphere,
                                                     .shading = TemplateParts::ShadingOf(look.FlatShading()),
                                                     .material = TemplateParts::Glossy(
                                                         level.color, look.Specular(), look.Shininess()),
                                                     .scale = engine::Vec3(level.diameter)});
    // The number sits just off the surface nearest the camera, so the ball itself never covers it: the
    // text faces the camera's view plane, which for a ball off the view's centre is tilted against the
    // surface, so a label lifted by the bare radius dips its lower edge into the ball.
    engine::Label::Add(root.GetTransform(),
                       {.text = std::to_string(index + 1),
                        .size = look.NumberSize() * level.diameter,
                        .color = look.NumberColor(),
                        .liftTowardsCamera = level.diameter * 0.6f},
                       {0, 0, 0}, "Number");
}

void BallTemplates::BuildBall(engine::SceneObject& root, const BallLook& look, int index) {
    TemplateParts::PutOnLayer(root, "Ball");
    root.AddComponent<engine::Rigidbody>();
    root.AddComponent<engine::SphereCollider>().SetRadius(
        look.Levels().at(static_cast<std::size_t>(index)).diameter * 0.5f);
    BuildModel(engine::SceneObject::Create("Model", &root.GetTransform()), look, index);
}

void BallTemplates::Register() {
    // A copy: the builders outlive any reload or clearing of the asset cache.
    auto look = std::make_shared<const BallLook>(engine::AssetDatabase::Get<BallLook>(BallLook::kAssetName));
    const int count = static_cast<int>(look->Levels().size());
    engine::PrefabRegistry::RegisterFamily(
        TemplateParts::LevelNames(&ModelName, count),
        [look](engine::SceneObject& root, int i) { BuildModel(root, *look, i); });
    engine::PrefabRegistry::RegisterFamily(
        TemplateParts::LevelNames(&BallName, count),
        [look](engine::SceneObject& root, int i) { BuildBall(root, *look, i); });
}
