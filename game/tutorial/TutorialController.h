#pragma once
// Leads a new player through the game scene's three first steps, in order, as one routine: buy a ball
// (the overlay leaves only the buy button), merge two equal balls (holes over their cells and a hand
// miming the drag; done with a merge, or at once on a board of fewer than two balls), press the start
// button (the hand points at it). Each step is recorded in the
// profile when done and skipped from then on, so a player who quits mid-way resumes at the first step
// not recorded, whatever the board and coins look like by then.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/save/TutorialType.h"
#include "game/tutorial/HandPointer.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui
class BallsContainer;
class Cell;
class MergeManager;
class ShadowingComplex;

class TutorialController : public engine::Component {
public:
    using Poses = std::vector<std::pair<HandPointer::State, float>>;
    struct Config {
        engine::Ref<ShadowingComplex> shadowing{};
        engine::Ref<HandPointer> hand{};
        /// The buy step's button; none: the button bound under `buyButtonId` in the scene's context, resolved
        /// when the scene is built (it lives in the board's window, which opens as the scene is built).
        engine::Ref<engine::ui::Button> buyButton{};
        std::string buyButtonId;
        /// The merge step's markers, placed over the two balls' cells.
        engine::Ref<engine::ui::Image> cutout1{};
        engine::Ref<engine::ui::Image> cutout2{};
        /// The play step's button, the start button; none: the button bound under `playButtonId`, resolved
        /// like the buy button.
        engine::Ref<engine::ui::Button> playButton{};
        std::string playButtonId;
        /// Seconds of game time the buy step shows the bare overlay before the button's hole opens.
        float buyHoleDelay = 1.0f;
        /// The hand's pose loop over a button, and while miming the drag.
        Poses tapPoses{{HandPointer::State::Pointing, 1.0f}, {HandPointer::State::Pressing, 0.3f}};
        Poses dragPoses{{HandPointer::State::Pointing, 0.2f},
                        {HandPointer::State::Pressing, 0.2f},
                        {HandPointer::State::Pressing, 0.8f},
                        {HandPointer::State::Pressing, 0.2f},
                        {HandPointer::State::Pointing, 0.2f}};
        /// The mimed drag: seconds resting on the first ball, gliding, and resting on the second.
        float swipeDuration = 0.8f;
        float stayOnFromDuration = 0.4f;
        float stayOnToDuration = 0.4f;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    static bool IsCompleted(TutorialType type);
    /// Records the step, writes the profile and clears the overlay's holes.
    void Complete(TutorialType type);
    void OnPlayClicked();

    /// The step being shown, none between steps and once all are done.
    std::optional<TutorialType> CurrentStep() const { return _current; }
    /// The two cells the merge step marks (none outside it).
    std::pair<Cell*, Cell*> MarkedCells() const { return {_pair.first.Get(), _pair.second.Get()}; }

protected:
    void Inject(engine::Context& context) override;
    /// Resolves the buttons given by identifier; a missing one is an error naming it, and the tutorial is
    /// not shown (it would wait for ever on that step).
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine DoTutorial();
    /// `canGoOn` turns false when the tutorial cannot go on in this scene (the buy button went away).
    engine::Routine WaitBuy(bool& canGoOn);
    engine::Routine WaitMerge();
    engine::Routine WaitPlay();

    /// The first two ball cells (cell order) holding balls of one level; none when no two balls match.
    std::pair<Cell*, Cell*> FindMergePair() const;
    bool PairStillMatches() const;
    /// Markers, holes, hand and drag mime over the current pair.
    void ShowMergePair();
    void HideMergePair();
    void HideHand();
    /// `button`, or else the one bound under `id` now (kept in `button`): a window made again binds its
    /// new button.
    engine::ui::Button* ResolveButton(engine::Ref<engine::ui::Button>& button, const std::string& id) const;

    Config _config;
    engine::Context* _context = nullptr;
    // Both buttons were there when the scene was built.
    bool _buttonsBound = false;
    const BallsContainer* _ballsContainer = nullptr;
    engine::Ref<MergeManager> _mergeManager;
    std::optional<TutorialType> _current;
    std::pair<engine::Ref<Cell>, engine::Ref<Cell>> _pair;
    engine::RoutineHandle _swipe;
    bool _merged = false;
};
