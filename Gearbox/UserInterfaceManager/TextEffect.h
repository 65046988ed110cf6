#pragma once
// A floating text (coin rewards, health changes), taken from the object pool: Spawn puts it at a world
// point (projected onto the screen under a world interface renderer when it names one) and shows the text;
// the template's own animation makes it go. SpawnAndGoToRightUpperCorner then flies it to the top right
// corner of its canvas in real time and returns it to the pool.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
}
namespace Gearbox::WorldUI {
class WorldUIContainer;
}

namespace Gearbox::UserInterfaceManager {

class TextEffect : public engine::Component {
public:
    struct Config {
        engine::Ref<engine::ui::Text> text{};
        /// Id of the world interface renderer to draw under; empty keeps the text in the 3D world.
        std::string worldRenderer{};
        float cornerDelay = 0.5f;
        float cornerDuration = 0.5f;
        /// From the canvas's top right corner, in canvas units.
        engine::Vec2 cornerOffset{-150, -250};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void Spawn(const std::string& value, const engine::Vec3& pos);
    void SpawnAndGoToRightUpperCorner(const std::string& value, const engine::Vec3& pos,
                                      std::function<void()> endAnimAction = nullptr);

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;

private:
    void SetPosition(const engine::Vec3& pos);
    void SetLabel(const std::string& value);

    Config _config;
    WorldUI::WorldUIContainer* _container = nullptr;
    ObjectPool::IObjectPool* _pool = nullptr;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::tween::Tween _flight;
};

} // namespace Gearbox::UserInterfaceManager
