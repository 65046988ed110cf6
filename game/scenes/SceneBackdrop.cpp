/*
 * Makes two objects in the scene: the tagged main camera with a plain sky background, and a canvas
 * that holds the title and, if one is given, the subtitle, both placed by Label. Nothing here
 * looks for an existing camera or canvas, so a second call on the same scene adds a second set.
 */
#include "game/scenes/SceneBackdrop.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kSky = engine::Color::FromHex(0xCFEAFB);
const engine::Color kTitle = engine::Color::FromHex(0x2B4C7E);
const engine::Color kSubtitle = engine::Color::FromHex(0x5B7BA8);

void Label(engine::Transform& canvas, const char* name, const std::string& text, float y, float size,
           const engine::Color& color) {
    auto& rt = engine::ui::RectTransform::Create(name, &canvas);
    rt.SetAnchors({0, 0.5f}, {1, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    // The anchors span the canvas's width, so -120 leaves 60 free on each side; the height follows
    // the font size, 140 giving 224.
    rt.SetSizeDelta({-120, size * 1.6f});
    rt.SetAnchoredPosition({0, y});
    auto& label = rt.GetObject().AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.SetColor(color);
}

} // namespace

void SceneBackdrop::Build(engine::Scene& scene, const std::string& title, const std::string& subtitle) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = kSky;

    engine::SceneObject& canvas = scene.CreateObject("Backdrop Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    Label(canvas.GetTransform(), "Title", title, 60, 140, kTitle);
    if (!subtitle.empty()) Label(canvas.GetTransform(), "Subtitle", subtitle, -90, 60, kSubtitle);
}
