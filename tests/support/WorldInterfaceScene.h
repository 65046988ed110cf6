#pragma once
// The pieces of a test scene that world-anchored views and floating texts lean on: a main camera and
// screen canvases whose world interface renderers place the views (install WorldUIInstaller first).

#include <string>

#include "Gearbox/WorldUI/WorldUIRenderer.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

inline engine::Camera& AddMainCamera(engine::Scene& scene) {
    engine::SceneObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    return cam.AddComponent<engine::Camera>();
}

inline Gearbox::WorldUI::WorldUIRenderer& AddWorldCanvas(engine::Scene& scene, const std::string& name,
                                                         const std::string& rendererId) {
    engine::SceneObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto& renderer = canvas.AddComponent<Gearbox::WorldUI::WorldUIRenderer>();
    renderer.Configure({.id = rendererId});
    return renderer;
}

} // namespace testing_support
