#pragma once
// A floating text from the object pool over the holder for every hit and heal: "-20" for a hit of 20,
// "+5" for a heal of 5. A reset or a new maximum is no change the player caused, so it shows nothing.

#include <string>

#include "Gearbox/HealthSystem/AbstractDamageView.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace Gearbox::ObjectPool {
class PoolableObjectData;
}

namespace Gearbox::HealthSystem {

class ChangeHealthTextView : public AbstractDamageView {
public:
    struct Config {
        /// A floating text template carrying a TextEffect.
        const ObjectPool::PoolableObjectData* textData = nullptr;
        /// Where the text appears; none: this view's own object.
        engine::Ref<engine::Transform> spawnPoint{};
    };
    using AbstractDamageView::Configure;
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The text of a change of health: a plus sign before a gain, a loss with its minus sign, 0 as "0".
    static std::string FormatChange(float change);

protected:
    // Hits and heals carry the change itself; the change event would also carry the new health after a
    // reset, which must not read as a gain.
    void OnDamaged(float value) override;
    void OnHealed(float value) override;

private:
    void Show(float change);

    Config _config;
};

} // namespace Gearbox::HealthSystem
