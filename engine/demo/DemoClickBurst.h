#pragma once
// Demo behaviour: when the pointer goes down, finds where its ray from the main camera meets the ground
// (y = 0), moves the particle burst there, plays it and plays a click.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class ParticleSystem;
class AudioSource;

class DemoClickBurst : public Component {
public:
    Ref<ParticleSystem> burst;
    Ref<AudioSource> sound;

    int Clicks() const { return _clicks; }
    Vec3 LastHit() const { return _lastHit; }

protected:
    void Update() override;

private:
    int _clicks = 0;
    Vec3 _lastHit{0};
};

} // namespace engine
