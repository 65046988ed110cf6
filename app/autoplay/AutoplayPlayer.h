#pragma once
// The built-in player: drives the same App the window or a headless run uses, frame by frame, and plays
// only through pointer events at the screen positions of buttons, cells and balls, as a person would. In a
// level it opens gifts, merges equal balls (a pair far apart first brought together with a plain move, a
// bounded number a visit), buys while a ball is affordable and a cell is free, merges again and starts; it
// presses the win window's next-level button, plays a lost level again after its reload, closes the windows
// that open over the board, and presses Play in the menu.
//
// Every attempt is bounded in game time: a level that never ends is recorded as a fault and loaded again,
// so a session always ends. One AttemptRecord per attempt, handed on as the attempt ends; the player keeps
// only their tally, so a long session does not grow by a record per level. The casual style (PlayStyle)
// merges the first pair it sees where it lies and buys at most CasualPurchases balls a visit.

#include <functional>
#include <string>
#include <vector>

#include "app/autoplay/AttemptRecord.h"
#include "app/autoplay/AttemptTally.h"
#include "app/autoplay/BoardMove.h"
#include "app/autoplay/NoveltyTracker.h"
#include "app/autoplay/PlayStyle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class App;
}
class EndLevelHandler;

class AutoplayPlayer {
public:
    struct Options {
        /// Levels to finish (won, or given up after a fault).
        int levels = 1;
        /// Game seconds one attempt may take, board work included, before it counts as a fault.
        double attemptSeconds = 240.0;
        /// Faults at one level, before it is finished, after which the session stops (LevelGiveUp).
        int faultsInARow = 3;
        /// Losses in a row at one level that count as one fault.
        int lossesInARow = 25;
        /// Draw the terminal progress bar (it draws only on a terminal anyway).
        bool progress = true;
        PlayStyle style = PlayStyle::Strong;
    };
    /// Balls the casual player buys at most in one visit of the board.
    static constexpr int CasualPurchases = 2;

    AutoplayPlayer(engine::App& app, Options options);

    /// Called after each finished level with the number finished so far (the soak samples memory here).
    std::function<void(int)> onLevelFinished;
    /// Called with each attempt's record when the attempt ends (the report writes its row here).
    std::function<void(const AttemptRecord&)> onAttempt;

    /// Starts the app at its boot scene and plays the session; 0 when every level was played, 1 when the
    /// session had to stop (the app quit, or a level kept failing).
    int Run();

    /// What the summary and the chart need of the attempts so far.
    const AttemptTally& Tally() const { return _tally; }
    PlayStyle Style() const { return _options.style; }
    /// Why the session stopped early (empty when it did not).
    const std::string& StopReason() const { return _stopReason; }

private:
    enum class Step { Finished, Retry, Stop };

    /// One attempt at the level now due, from wherever the game is to its outcome.
    Step PlayAttempt();
    Step PlayGameLevel(AttemptRecord& record);
    /// Five launches, each at the column with the most standing bottles, to the level's end.
    Step PlayBonusLevel(AttemptRecord& record);
    /// The win window's next-level button pressed until the next level loads.
    Step LeaveWonLevel(AttemptRecord& record, int loadsBefore);
    /// Presses through boot, menu and windows until a level scene is ready; false on a fault.
    bool ReachLevel(std::string& fault);
    /// Applies one board move through the pointer; false when it could not be made.
    bool MakeMove(const BoardMove& move);
    /// Closes whatever window stands over the board (the new-tier window); true when it pressed one.
    bool CloseOpenWindow();

    // The pointer, as a finger gives it, one frame at a time.
    void Tap(engine::Vec2 screen);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Steps until `done` holds; false when the attempt's game time ran out or the app quit first.
    bool StepUntil(const std::function<bool()>& done);
    bool StepSeconds(double seconds);
    bool Frame();

    /// The level scene's end handler (none outside one), searched for once a scene load.
    const EndLevelHandler* LevelEnd();

    /// What the player sees as the run starts, for the report's arrivals.
    void Look(AttemptRecord& record, int rows);
    /// The attempt has ended: it is tallied and handed to onAttempt.
    void Record(const AttemptRecord& record);
    void Fault(AttemptRecord& record, const std::string& what);
    /// A faulted level is loaded again through the level flow, so the next attempt begins cleanly.
    void ReloadLevel();

    engine::App& _app;
    Options _options;
    AttemptTally _tally;
    NoveltyTracker _novelty;
    int _rows = 0;
    AttemptRecord _last;
    std::string _stopReason;
    double _deadline = 0.0;
    bool _quit = false;
    int _sceneLoads = 0;
    engine::Ref<EndLevelHandler> _levelEnd;
    int _levelEndLoads = -1;
};
