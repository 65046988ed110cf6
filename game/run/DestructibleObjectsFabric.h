#pragma once
// Creates the breakable objects of the track from their line descriptions: the gift template for a gift,
// else a template of the description's bottle level drawn from the bottle catalogue (a level past the
// catalogue's last builds a template of the last), set up from the saved entry itself.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Prefab;
class Transform;
} // namespace engine
class DestructibleObject;
class DestructibleObjectsConfig;
struct DestructibleObjectData;

class DestructibleObjectsFabric : public engine::Component {
public:
    struct Config {
        const engine::Prefab* giftTemplate = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The set-up object at `position`, unrotated, under `parent`; nullptr (logged) when no template fits.
    /// `record` must outlive the object (the saved line entry).
    DestructibleObject* CreateObject(DestructibleObjectData& record, const engine::Vec3& position,
                                     engine::Transform* parent);

protected:
    void Inject(engine::Context& context) override;

private:
    Config _config;
    const DestructibleObjectsConfig* _bottlesContainer = nullptr;
};
