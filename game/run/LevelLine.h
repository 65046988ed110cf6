#pragma once
// One lane of the track (a line): its health budget for the level, in catalogue health, and the chest at
// its end. Its breakable objects are its children.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class LevelLine : public engine::Component {
public:
    struct Config {
        /// The chest at the end of this line (its object; the generator moves it along Z).
        engine::Ref<engine::SceneObject> chest{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    float Health() const { return _health; }
    void SetHealth(float health) { _health = health; }
    engine::SceneObject* Chest() const { return _config.chest.Get(); }

private:
    Config _config;
    float _health = 0;
};
