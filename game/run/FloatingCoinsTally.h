#pragma once
// The coins' floating "+N" of one lane add up: a reward paid within `window` seconds of game time of the
// text already shown for its lane (a ball breaking a row of bottles in one pass) raises that text's number
// instead of stacking a second text on it. Another lane, or a later reward, gets a text of its own. Bound
// as the scene's tally; without one the rewards show a text each.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
class PoolableObjectData;
} // namespace Gearbox::ObjectPool
namespace Gearbox::UserInterfaceManager {
class TextEffect;
}

class FloatingCoinsTally : public engine::SceneInstaller {
public:
    struct Config {
        /// Texts this close along X (world units) are of one lane: half a lane's width.
        float laneReach = 0.5f;
        /// Seconds of game time from a lane's text during which its rewards join it.
        float window = 0.35f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    void InstallBindings(engine::Context& context) override;

    /// Shows "+amount" at `position`, or adds it to the text of the same lane shown within the window.
    void Show(Gearbox::ObjectPool::IObjectPool* pool, const Gearbox::ObjectPool::PoolableObjectData* kind,
              int amount, const engine::Vec3& position);

    /// The shown sum of a lane's text, for a label: "+" and the number.
    static std::string Label(int amount);

private:
    struct Shown {
        engine::Ref<Gearbox::UserInterfaceManager::TextEffect> text;
        int total = 0;
        double since = 0;
        float x = 0;
    };

    Config _config;
    std::vector<Shown> _shown;
};
