#pragma once
// A gift on the board (won on the run): a click opens it into a ball whose level grows with the player's
// progress, by a formula over the normal levels finished, with the medium haptic. The level is kept within
// the catalogue at both ends: a formula that gives too much yields the last level, one that gives a
// negative number (or cannot be evaluated) a level-0 ball, so a gift is never lost to an empty cell.

#include "Gearbox/Formula/Formula.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/IHaptics.h"

class BallsContainer;
class DraggableObject;
class MergeManager;
class SoundsManager;

class Gift : public engine::Component {
public:
    struct Config {
        /// Zero-based level of the ball inside; {0} is the number of normal levels finished.
        Gearbox::Formula::Formula<int> ballLevelByCurrentLevel{"{0}*0.5"};
        engine::HapticPattern hapticType = engine::HapticPattern::MediumImpact;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// The level of the ball this gift opens into now.
    int BallLevel() const;

    /// Raised as a gift opens, before the ball takes its place (the gift still stands where it stood).
    static inline engine::Event<DraggableObject&> onOpened;

protected:
    void Inject(engine::Context& context) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClicked();

    Config _config;
    const BallsContainer* _ballsContainer = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    engine::Ref<DraggableObject> _object;
    engine::Ref<SoundsManager> _soundsManager;
};
