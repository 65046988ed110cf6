#pragma once
// Freezes a body that has come to rest (a ball's or a bottle's loose piece): once its speed falls below a
// threshold it turns kinematic and stops, so resting pieces cost the physics step nothing. It watches once:
// after the body froze, or after the component was disabled, enabling it again does not watch anew. A piece
// that falls below `lostBelow` (off the ground, out of sight under the field) is switched off instead of
// falling on for good.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rx/Disposable.h"

namespace engine {
class Rigidbody;
}

class RigidbodyDisabler : public engine::Component {
public:
    struct Config {
        /// None: the body on this object.
        engine::Ref<engine::Rigidbody> rigid{};
        /// Units per second.
        float minimalVelocity = 0.01f;
        /// The world height under which the piece is lost and its object switched off.
        float lostBelow = -std::numeric_limits<float>::infinity();
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    bool IsWatching() const { return !_disposables.IsDisposed(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();

    Config _config;
    engine::rx::CompositeDisposable _disposables;
};
