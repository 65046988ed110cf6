#pragma once
// Fills the track's lines on the game scene's first frame: moves the finish behind the last object
// position and the chests behind the finish, gives every line its health budget, and builds every line's
// objects at once, before the scene's first frame is drawn (built over frames they would pop in lane by
// lane), either from the line saved in the profile for the level in progress or
// from a newly generated line, which is stored in the profile (and written) before any object is built
// from it, so every object is set up from its saved entry. Sits beside a DestructibleObjectsFabric.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/Finish.h"
#include "game/run/LevelLine.h"
#include "game/run/LinePlanner.h"

class DestructibleObjectsConfig;
class DestructibleObjectsFabric;
class LevelData;
class LevelsContainer;

class DestructibleObjectsGenerator : public engine::Component {
public:
    struct Config {
        engine::Ref<Finish> finish{};
        /// In order: line i is matched with board column i.
        std::vector<engine::Ref<LevelLine>> lines{};
        /// World Z of the first object of every line, the distance between neighbours, and from the last
        /// object position to the finish.
        float startZPosition = -5;
        float step = 5;
        float finishOffset = 10;
        /// Rounds of the level-raising pass.
        int fixingCount = 20;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// Lines still building their objects (0 once every object of the level stands, which is from Start on).
    int SpawningLines() const { return _spawning; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    void PlaceFinishAndChests();
    void GiveHealth();
    void BuildLines();
    void Spawn(int lineIndex);
    LinePlanner::Catalogue PlannerCatalogue() const;

    Config _config;
    const DestructibleObjectsConfig* _bottlesContainer = nullptr;
    const LevelsContainer* _levelsContainer = nullptr;
    engine::Ref<DestructibleObjectsFabric> _fabric;
    const LevelData* _levelConfig = nullptr;
    float _lineHealth = 0;
    int _spawning = 0;
};
