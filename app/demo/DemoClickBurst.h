#pragma once
// Demo behaviour: when the pointer goes down, finds where its ray from the main camera meets the ground
// (y = 0), moves the particle burst there, plays it and plays a click.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class AudioSource;
} // namespace engine

namespace demo {

class DemoClickBurst : public engine::Component {
public:
    /// The clink a click plays, synthesised on first use.
    static inline const std::string kClinkClip = "DemoClink";

    struct Config {
        engine::Ref<engine::ParticleSystem> burst{};
        engine::Ref<engine::AudioSource> sound{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    int Clicks() const { return _clicks; }
    engine::Vec3 LastHit() const { return _lastHit; }

protected:
    void Update() override;

private:
    Config _config;
    int _clicks = 0;
    engine::Vec3 _lastHit{0};
};

} // namespace demo
