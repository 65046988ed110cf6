#pragma once
// A component on an interface canvas that, after every frame's updates, drops the views of gone targets,
// takes the views it is entitled to under itself, shows or hides them with their targets and moves them to
// the screen projection of their targets through the main camera.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Gearbox::WorldUI {

class BaseWorldUIView;
class WorldUIContainer;

class WorldUIRenderer : public engine::Component {
public:
    struct Config {
        std::string id{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    const std::string& Id() const { return _config.id; }
    virtual void SetActive(bool active);
    virtual void UpdatePositions();
    virtual void CheckParent(BaseWorldUIView& view);

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void LateUpdate() override;

    WorldUIContainer* _container = nullptr;
    engine::Ref<engine::Camera> _cam;

private:
    Config _config;
};

} // namespace Gearbox::WorldUI
