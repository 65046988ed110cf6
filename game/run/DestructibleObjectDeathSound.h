#pragma once
// Plays its sound place once when its breakable object breaks.
// Objects that react in the same frame share one play (OncePerFrameSound).

#include "engine/core/Ref.h"
#include "game/run/AbstractDestructionHandler.h"
#include "game/services/sounds/SoundPlace.h"

class SoundsManager;

class DestructibleObjectDeathSound : public AbstractDestructionHandler {
public:
    struct Config {
        SoundPlace place = SoundPlace::BottleDestroy;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnDestructed() override;

private:
    Config _config;
    engine::Ref<SoundsManager> _soundsManager;
};
