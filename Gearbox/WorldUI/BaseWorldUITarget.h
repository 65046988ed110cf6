#pragma once
// A world object that wants an interface element glued to it on screen: it registers one view, made from
// its template, with the world interface container when created (or each time it is enabled), and tells
// the renderers where on the world the view belongs.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Prefab;
}

namespace Gearbox::WorldUI {

class BaseWorldUIView;
class WorldUIContainer;

class BaseWorldUITarget : public engine::Component {
public:
    struct Config {
        bool initOnCreate = true;
        std::vector<std::string> renderersId{};
        const engine::Prefab* viewTemplate = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    const std::vector<std::string>& RenderersId() const { return _config.renderersId; }
    virtual void Init();
    /// The world point the view follows: the target's own position by default.
    virtual engine::Vec3 GetPosition() const;

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnEnable() override;

    WorldUIContainer* _worldUIContainer = nullptr;

private:
    Config _config;
};

} // namespace Gearbox::WorldUI
