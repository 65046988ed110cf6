#pragma once
// The low rolling hum of a run ball: it plays while the ball is on the ground and pauses while it is in the
// air, at the source's own volume when sounds are on and silent when they are off, and stops for good
// when the level ends. Needs an audio source and a BallGroundChecker on its object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}
class BallGroundChecker;
class SoundsManager;

class BallGroundSound : public engine::Component {
public:
    bool Stopped() const { return _stopped; }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ApplySoundSetting();
    void OnGroundChanged(bool onGround);
    void OnLevelEnded();

    engine::Ref<SoundsManager> _soundsManager;
    engine::Ref<BallGroundChecker> _groundChecker;
    engine::Ref<engine::AudioSource> _source;
    float _volume = 1.0f;
    bool _stopped = false;
};
