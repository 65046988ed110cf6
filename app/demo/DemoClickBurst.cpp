/*
 * Turns a press into a point on the ground by cutting the camera's ray with the plane y = 0; the
 * point is kept for LastHit and places the burst.
 */
#include "app/demo/DemoClickBurst.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace demo {

void DemoClickBurst::Update() {
    if (!Input::GetPointerDown()) return;
    Camera* cam = Camera::Main();
    if (!cam) return;
    Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
    // Only rays going down meet the ground in front of the camera.
    if (ray.direction.y >= -1e-4f) return;
    // From y = 4 with direction.y = -0.5, t is 8.
    float t = -ray.origin.y / ray.direction.y;
    _lastHit = ray.GetPoint(t);
    // Hits on the ground count even when no burst or sound is configured.
    ++_clicks;
    if (_config.burst) {
        _config.burst->GetTransform().SetPosition(_lastHit + Vec3(0, 0.05f, 0));
        _config.burst->Play();
    }
    if (_config.sound)
        _config.sound->PlayOneShot(AudioClipLibrary::Find(AudioClipLibrary::kGlassClink), 0.8f);
}

} // namespace demo
