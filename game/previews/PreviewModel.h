#pragma once
// Puts a model on a preview stage: an instance of its template under the spawn point (keeping the
// template's own local placement), scaled evenly, with every part of it on the spawn point's layer, so the
// stage's camera sees it and a camera that skips that layer (the scene's main camera) does not.

namespace engine {
class Prefab;
class SceneObject;
class Transform;
} // namespace engine

namespace PreviewModel {

engine::SceneObject& Show(const engine::Prefab& model, engine::Transform& spawnPoint, float scale);

/// The object and all its descendants on `layer`.
void PutOnLayer(engine::SceneObject& root, int layer);

} // namespace PreviewModel
