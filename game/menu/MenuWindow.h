#pragma once
// The menu's row of levels: a few bottles around the level now to be played (finished ones before it,
// closed ones after it, the row starting at level 1 early on), with separator dots between neighbours, built
// once from the saved progress when the window is created; bonus levels wear their mark (by the scene's
// level catalogue, when it has one). Pressing Play pops the current bottle's cork.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/menu/PlayButton.h"
#include "game/menu/UIMenuBottle.h"

namespace engine {
class Prefab;
}
class LevelsContainer;

class MenuWindow : public engine::Component {
public:
    struct Config {
        /// Holds the bottles and dots in creation order.
        engine::Ref<engine::Transform> parent{};
        /// One bottle: a template carrying a UIMenuBottle.
        const engine::Prefab* bottleTemplate = nullptr;
        const engine::Prefab* dotTemplate = nullptr;
        /// Bottles shown (at least 3).
        int bottlesCount = 5;
        /// Dots between two neighbouring bottles (at least 0).
        int dotsCount = 2;
        engine::Ref<PlayButton> playButton{};
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Builds the row for the saved level index.
    void SpawnBottles();
    /// One bottle of `level` (one-based) and, unless it is the last, its dots after it.
    void SpawnBottle(int level, bool isLast, UIMenuBottleStatus status);

    /// The bottle of the level now to be played, or none before the row is built.
    UIMenuBottle* ChosenBottle() const { return _chosenBottle.Get(); }

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    Config _config;
    const LevelsContainer* _levels = nullptr;
    engine::Ref<UIMenuBottle> _chosenBottle;
};
