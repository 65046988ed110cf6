#pragma once
// Tells, every physics step, whether the ball touches the ground: a sphere of the ball's model radius a
// little below the ball's centre, tested against the ground layers. Listeners hear each change. It starts
// watching when created; disabling or destroying it stops that for good.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/rx/Disposable.h"

class BallBouncer;

class BallGroundChecker : public engine::Component {
public:
    engine::Event<bool> onGroundChanged;

    struct Config {
        engine::LayerMask ground{};
        /// Height of the test sphere's centre above the ball's position.
        float groundOffsetCheck = -0.1f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool Ground() const { return _prevOnGround; }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void Check();

    Config _config;
    engine::Ref<BallBouncer> _bouncer;
    engine::rx::CompositeDisposable _disposable;
    bool _prevOnGround = false;
};
