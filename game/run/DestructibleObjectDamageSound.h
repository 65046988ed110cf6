#pragma once
// Plays its sound place on every hit that does not break its breakable object.
// Objects that react in the same frame share one play (OncePerFrameSound).

#include "engine/core/Ref.h"
#include "game/run/AbstractDestructibleObjectDamageHandler.h"
#include "game/services/sounds/SoundPlace.h"

class SoundsManager;

class DestructibleObjectDamageSound : public AbstractDestructibleObjectDamageHandler {
public:
    struct Config {
        SoundPlace place = SoundPlace::BottleHit;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnDamaged() override;

private:
    Config _config;
    engine::Ref<SoundsManager> _soundsManager;
};
