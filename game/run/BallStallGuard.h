#pragma once
// Makes sure a run ball always ends, so no level can hang waiting for it: a ball that makes no headway
// along its line for a while (stuck against something, resting in a corner), that has fallen below the
// track, or that has simply been on the run too long is ended as a kill zone would end it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BallEntity;

class BallStallGuard : public engine::Component {
public:
    struct Config {
        /// Seconds in which the ball must get at least `minProgress` further along +Z than ever before. A
        /// bottle bounce throws the ball back for up to a few hops, so this is longer than any bounce.
        float stallTime = 4.0f;
        float minProgress = 0.5f;
        /// A ball whose centre drops below this world height has left the track.
        float minHeight = -5.0f;
        /// No run ball lives longer than this many seconds of game time.
        float maxLifetime = 60.0f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnCreate() override;
    void FixedUpdate() override;

private:
    void End();

    Config _config;
    engine::Ref<BallEntity> _ball;
    float _lived = 0;
    float _sinceProgress = 0;
    float _bestZ = 0;
};
