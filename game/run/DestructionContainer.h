#pragma once
// The pre-broken variants of a breakable object, one of which replaces its look when it breaks.

#include <vector>

#include "engine/core/Component.h"
#include "game/run/DestructedObject.h"

class DestructionContainer : public engine::Component {
public:
    struct Config {
        std::vector<DestructedObject> destructedObjects{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    const std::vector<DestructedObject>& DestructedObjects() const { return _config.destructedObjects; }

private:
    Config _config;
};
