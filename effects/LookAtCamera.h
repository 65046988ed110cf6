#pragma once
// Turns its object's forward axis to the main camera on the first frame (labels, floating texts, flat
// effects), and every frame after that when asked to keep facing a moving camera.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LookAtCamera : public engine::Component {
public:
    struct Config {
        bool needUpdate = false;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Start() override;
    void Update() override;

private:
    void Face();

    Config _config;
    engine::Ref<engine::Transform> _camera;
};
