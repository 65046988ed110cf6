#include "app/demo/DemoClickBurst.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace demo {

namespace {
// A thin glass clink: a partial and an inharmonic overtone that die within a tenth of a second.
std::shared_ptr<const AudioClip> Clink() {
    static const auto clip = [] {
        SynthBuffer b(0.25);
        b.AddTone(2350.0, 1.0, 0.0, {.attack = 0.0008, .decay = 0.1});
        b.AddTone(2350.0 * 2.32, 0.4, 0.0, {.attack = 0.0008, .decay = 0.05});
        return b.Finish(DemoClickBurst::kClinkClip, 0.5f, 0.05);
    }();
    return clip;
}
} // namespace

void DemoClickBurst::Update() {
    if (!Input::GetPointerDown()) return;
    Camera* cam = Camera::Main();
    if (!cam) return;
    Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
    // Only rays going down meet the ground in front of the camera.
    if (ray.direction.y >= -1e-4f) return;
    float t = -ray.origin.y / ray.direction.y;
    _lastHit = ray.GetPoint(t);
    ++_clicks;
    if (_config.burst) {
        _config.burst->GetTransform().SetPosition(_lastHit + Vec3(0, 0.05f, 0));
        _config.burst->Play();
    }
    if (_config.sound) _config.sound->PlayOneShot(Clink(), 0.8f);
}

} // namespace demo
