#pragma once
// Shows exactly one of its objects, picked at random each time it is enabled (one of several looks of a
// pooled effect); the others are hidden.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class ObjectsActivationRandomizer : public engine::Component {
public:
    struct Config {
        std::vector<engine::Ref<engine::SceneObject>> objects{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void OnEnable() override;

private:
    Config _config;
};
