/*
 * Writes the sky's ambient light and fog into the scene's own RenderSettings, then adds a "Sun"
 * object turned by the configured angles. The settings are overwritten in place, but each call
 * creates another sun, so call it once per scene.
 */
#include "game/scenes/SceneLook.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

void SceneLook::Build(engine::Scene& scene, const GameSceneConfig::Sky& sky,
                      const GameSceneConfig::Sun& sun) {
    auto& look = scene.Service<engine::RenderSettings>();
    look.ambientLight = sky.ambientLight;
    look.fog = true;
    look.fogColor = sky.color; // the ground fades into the sky at the horizon
    look.fogStartDistance = sky.fogStart;
    look.fogEndDistance = sky.fogEnd;

    engine::SceneObject& object = scene.CreateObject("Sun");
    object.GetTransform().SetEulerAngles(sun.eulerAngles);
    auto& light = object.AddComponent<engine::Light>();
    light.color = sun.color;
    light.intensity = sun.intensity;
}
