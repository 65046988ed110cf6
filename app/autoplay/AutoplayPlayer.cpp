/*
 * Plays levels one after another by injecting pointer events and stepping the app, and records how
 * the attempts came out. Run repeats PlayAttempt, which first brings the game to a level scene and
 * then hands one AttemptRecord to the board routine or the bonus routine. Game time passes in
 * Frame, which the waits and gestures call, so _quit, _sceneLoads and the active scene may differ
 * after any of them. A false wait can mean a quit or a timeout, which is why callers look at _quit
 * before they report a fault. An attempt that is not cut off by a quit ends in Record, directly or
 * through Fault, before Run reads _last.
 */
#include "app/autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <type_traits>

#include "Gearbox/UserInterfaceManager/CloseCurrentWindowButton.h"
#include "app/autoplay/BonusAim.h"
#include "app/autoplay/LevelGiveUp.h"
#include "app/autoplay/ProgressBar.h"
#include "engine/app/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/bonus/EndBonusLevelHandler.h"
#include "game/catalogues/BallsContainer.h"
#include "game/catalogues/LevelsContainer.h"
#include "game/menu/PlayButton.h"
#include "game/merge/Cell.h"
#include "game/merge/CellsConfig.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/DraggableObject3D.h"
#include "game/merge/MergeManager.h"
#include "game/merge/SellArea.h"
#include "game/merge/UIBuyButton.h"
#include "game/navigation/NextLevelButton.h"
#include "game/navigation/ReloadSceneButton.h"
#include "game/run/BallEntity.h"
#include "game/run/BallsManager.h"
#include "game/run/DestructibleObject.h"
#include "game/run/EndLevelHandler.h"
#include "game/run/UIStartButton.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/bonus/BonusSceneConfig.h"

namespace {
// How long the board's animations take to settle after a move, and the window's opening after it shows.
constexpr double kAfterMove = 0.6;
constexpr double kAfterBuy = 0.7;
constexpr double kWindowOpening = 0.5;
// Presses of a button that does not react before it counts as a fault.
constexpr int kPressesTried = 8;
// The same board after this many moves in a row: the board refuses the move.
constexpr int kRefusalsAllowed = 3;
// Moves of one attempt at most; a sensible board needs far fewer.
constexpr int kMovesAllowed = 400;
// Plain moves of one board visit at most; past them the pairs merge from where they are.
constexpr int kPlainMovesAllowed = 24;

int Coins() {
    return Currency::GetValue(CurrencyType::Coins);
}

engine::Scene& Active() {
    return engine::SceneManager::GetActiveScene();
}

// Looks in the context of the scene active at the moment of the call, so a result must not be
// carried over a scene load. Callers test for null, as a scene need not provide the type.
template <class T>
T* TryResolve() {
    return Active().GetContext().TryResolve<T>();
}

/// A shown button of type T (the first to show), or none: read from the live buttons, as the player asks
/// every frame while it waits for one.
template <class T>
T* Shown() {
    static_assert(std::is_base_of_v<Gearbox::UserInterfaceManager::AbstractButton, T>);
    for (auto* button : Gearbox::UserInterfaceManager::AbstractButton::Live())
        if (T* c = engine::ComponentCast::To<T>(button)) return c;
    return nullptr;
}

// Gives a point in screen coordinates for Tap. An element without a RectTransform has its
// transform position used as the screen point directly, with no camera conversion; world objects
// go through ScreenOf instead.
engine::Vec2 CentreOf(const engine::Component& element) {
    if (const auto* rect = element.GetComponent<engine::ui::RectTransform>())
        return rect->WorldRect().Center();
    const engine::Vec3 p = element.GetTransform().Position();
    return {p.x, p.y};
}

engine::Vec2 ScreenOf(const engine::Vec3& world) {
    const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// One entry per active cell, an empty cell giving a default ItemData. The index counts active
// cells and not all cells: with the second of three cells inactive, the third one is index 1.
// ActiveCells filters in the same order, which is what lets MakeMove turn the from and to of a
// BoardMove back into cells.
std::vector<ItemData> BoardItems(const MergeManager& board) {
    std::vector<ItemData> items;
    for (Cell* cell : board.Cells())
        if (cell->IsActive()) items.push_back(cell->Item() ? cell->Item()->Info() : ItemData{});
    return items;
}

std::vector<Cell*> ActiveCells(const MergeManager& board) {
    std::vector<Cell*> cells;
    for (Cell* cell : board.Cells())
        if (cell->IsActive()) cells.push_back(cell);
    return cells;
}

// The four-iterator form of std::equal also compares the lengths, so a board that gained or lost
// an active cell counts as changed.
bool SameBoard(const std::vector<ItemData>& a, const std::vector<ItemData>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ItemData& x, const ItemData& y) {
        return x.Type == y.Type && x.Level == y.Level;
    });
}

// Counts from zero; records and messages use this value plus one.
int LevelIndex() {
    return GameSaver::Save().LevelProgress.Index;
}
} // namespace

AutoplayPlayer::AutoplayPlayer(engine::App& app, Options options) : _app(app), _options(options) {}

int AutoplayPlayer::Run() {
    if (!_app.Start(0)) {
        _stopReason = "the game did not start";
        return 1;
    }
    // Scene loads are counted so that a wait can compare the count with an earlier reading. Only
    // differences matter, so loads made before this subscription do no harm. The callback captures
    // this and is removed again before Run returns.
    const auto token =
        engine::SceneManager::sceneLoaded.SubscribeUnowned([this](engine::Scene&) { ++_sceneLoads; });
    ProgressBar bar(_options.levels);
    int finished = 0;
    int won = 0;
    LevelGiveUp giveUp(_options.faultsInARow, _options.lossesInARow);
    if (_options.progress) bar.Update(0, 0);
    while (finished < _options.levels) {
        const Step step = PlayAttempt();
        // Stop comes from a quit or from a bonus scene that cannot be played. It leaves before
        // _last is read, because a quit attempt may not have been recorded.
        if (step == Step::Stop) break;
        const AttemptRecord& last = _last;
        // Asked before the level is counted, so an attempt that ends the session here does not
        // reach the bar or onLevelFinished.
        if (giveUp.StopsAfter(last, step == Step::Finished)) {
            _stopReason = giveUp.Reason();
            break;
        }
        if (step != Step::Finished) continue;
        ++finished;
        // Finished does not imply a win: LeaveWonLevel also returns it for a won level whose
        // next-level button failed, and that record carries the Fault outcome.
        won += last.outcome == AttemptRecord::Outcome::Win ? 1 : 0;
        if (_options.progress) bar.Update(finished, won);
        if (onLevelFinished) onLevelFinished(finished);
    }
    bar.Finish();
    engine::SceneManager::sceneLoaded.Unsubscribe(token);
    // An earlier reason is kept. The exit code follows from the text alone, so a path that ends
    // the session early has to leave a reason for Run to return 1.
    if (_quit && _stopReason.empty()) _stopReason = "the game quit";
    return _stopReason.empty() ? 0 : 1;
}

AutoplayPlayer::Step AutoplayPlayer::PlayAttempt() {
    // One time budget covers the way to the level, the board work and the run. StepUntil enforces
    // it; StepSeconds does not look at it.
    _deadline = engine::Time::unscaledTime + _options.attemptSeconds;
    AttemptRecord record;
    std::string fault;
    const bool reached = ReachLevel(fault);
    if (_quit) return Step::Stop;
    // Read after ReachLevel, when the level to play is settled. With a saved index of 4 and two
    // attempts tallied there, this is level 5, attempt 3.
    record.level = LevelIndex() + 1;
    record.bonus = Active().Path() == GameScenes::Bonus;
    record.attempt = 1 + _tally.AttemptsAt(record.level);
    record.coinsBefore = record.coinsAfter = Coins();
    if (!reached) {
        Fault(record, fault);
        return _quit ? Step::Stop : Step::Retry;
    }
    const Step step = record.bonus ? PlayBonusLevel(record) : PlayGameLevel(record);
    if (_quit) return Step::Stop;
    return step;
}

// The condition also acts: while it polls, it taps Play in the menu, and that tap steps frames of
// its own. A bonus scene is accepted as soon as it is active, since PlayBonusLevel waits for its
// manager itself.
bool AutoplayPlayer::ReachLevel(std::string& fault) {
    const bool ready = StepUntil([this] {
        const std::string& path = Active().Path();
        if (path == GameScenes::Bonus) return true;
        // Requiring an unstarted run and an end handler that has not ended keeps a level that is
        // already over from being taken for the next one while its scene is still active.
        if (path == GameScenes::Game) {
            const MergeManager* board = TryResolve<MergeManager>();
            const BallsManager* balls = TryResolve<BallsManager>();
            const EndLevelHandler* end = LevelEnd();
            return board && board->IsInited() && balls && !balls->IsStarted() && end && !end->IsEnded() &&
                   Shown<UIStartButton>();
        }
        // A button that is already loading is left alone, so the wait does not press it again on
        // the frames until the scene changes.
        if (path == GameScenes::Menu)
            if (PlayButton* play = Shown<PlayButton>(); play && !play->IsLoading()) Tap(CentreOf(*play));
        return false;
    });
    if (!ready) {
        // On a quit the fault text stays empty, and PlayAttempt returns before it would use it.
        if (!_quit) fault = "no level to play was reached (scene " + Active().Path() + ")";
        return false;
    }
    // The board's items arrive with their spawn animation.
    return StepSeconds(kAfterMove);
}

// Works through three phases: board moves until the chooser answers Start, the press that starts
// the run, and the wait for its end. The record is filled in along the way, so a fault in a late
// phase still carries the balls and coins seen earlier.
AutoplayPlayer::Step AutoplayPlayer::PlayGameLevel(AttemptRecord& record) {
    // Held in a Ref and tested again on each pass, because the frames stepped by a move or a
    // closing window may take the board away.
    engine::Ref<MergeManager> board(TryResolve<MergeManager>());
    const BallsContainer* balls = TryResolve<BallsContainer>();
    if (!board || !balls) {
        Fault(record, "the game scene has no board or no ball catalogue");
        return Step::Retry;
    }
    const CellsConfig* layout = TryResolve<CellsConfig>();
    const int columns = layout ? layout->Columns() : 0;
    const bool casual = _options.style == PlayStyle::Casual;
    int refusals = 0;
    int plainMoves = 0;
    int purchases = 0;
    std::vector<BoardMove> refused;
    BoardMove move;
    bool laneChanged = false;
    // A pass that only closes a window also counts towards the limit, since continue still runs
    // the increment. A window that keeps coming back therefore cannot hold the loop forever.
    for (int moves = 0;; ++moves) {
        if (moves >= kMovesAllowed) {
            Fault(record, "the board was still not ready to start after " + std::to_string(moves) + " moves");
            return Step::Retry;
        }
        if (CloseOpenWindow()) continue;
        if (!board) {
            Fault(record, "the board went away during the board work");
            return Step::Retry;
        }
        // Board and coins are noted before the move and compared afterwards; that comparison is
        // the only sign of whether the game accepted it.
        const std::vector<ItemData> before = BoardItems(*board);
        const int coins = Coins();
        // The casual style stops buying after two counted purchases even when the coins would
        // cover a third.
        const bool canAfford = coins >= balls->GetBuyPrice() && (!casual || purchases < CasualPurchases);
        move = casual ? BoardMove::ChooseFirstPair(before, balls->BallsCount(), canAfford, refused)
                      : BoardMove::Choose(before, balls->BallsCount(), canAfford, refused);
        if (move.kind == BoardMove::Kind::None) {
            Fault(record, "the board holds no ball and the coins buy none");
            return Step::Retry;
        }
        // Before the merge tutorial is done an empty cell takes no drop.
        if (!casual && plainMoves < kPlainMovesAllowed &&
            GameSaver::IsTutorialCompleted(TutorialType::Merge)) {
            // The chosen move goes in and may come back replaced by a plain move. Only a result of
            // kind Move uses up the allowance of 24.
            move = BoardMove::PairUp(before, columns, move, refused);
            plainMoves += move.kind == BoardMove::Kind::Move ? 1 : 0;
        }
        // Attempt 2 asks for a shift of 1, attempt 3 for a shift of 2. The flag is set before the
        // shift is known to be possible, so the next Start is taken as it is and the loop cannot
        // go on shifting.
        if (move.kind == BoardMove::Kind::Start && record.attempt > 1 && !laneChanged) {
            // The lines of a retried level are the same: the best ball tries another lane each time.
            laneChanged = true;
            const BoardMove shift = BoardMove::ShiftBest(before, columns, record.attempt - 1);
            if (shift.kind == BoardMove::Kind::Move &&
                std::find(refused.begin(), refused.end(), shift) == refused.end())
                move = shift;
        }
        // Has to come before MakeMove, which has no gesture for Start and would return false,
        // ending the attempt as a fault.
        if (move.kind == BoardMove::Kind::Start) break;
        if (!MakeMove(move)) {
            if (_quit) return Step::Stop;
            Fault(record, "a board move could not be made in time");
            return Step::Retry;
        }
        // A press counts as a purchase once coins have gone down, so a refused one does not use up
        // the casual allowance.
        purchases += move.kind == BoardMove::Kind::Buy && Coins() < coins ? 1 : 0;
        // Unchanged items together with unchanged coins mean the move did nothing. Two such moves
        // followed by one that works reset the count; the third in a row puts the latest move on
        // the refused list, which the choosers are given on later passes.
        if (board && SameBoard(before, BoardItems(*board)) && coins == Coins()) {
            if (++refusals >= kRefusalsAllowed) {
                // Left alone for this attempt and written down: the level goes on with the other moves.
                const std::string cells =
                    "cell " + std::to_string(move.from) + " onto cell " + std::to_string(move.to);
                const std::string what = move.kind == BoardMove::Kind::Buy ? "a purchase"
                                         : move.kind == BoardMove::Kind::Sell
                                             ? "the sale of cell " + std::to_string(move.from)
                                         : move.kind == BoardMove::Kind::Merge ? "the merge of " + cells
                                         : move.kind == BoardMove::Kind::Move
                                             ? "the move of " + cells
                                             : "opening the gift in cell " + std::to_string(move.from);
                // Written into the fault text without calling Fault, so the attempt keeps going
                // and can still end as a win or a loss with this note attached.
                if (!record.fault.empty()) record.fault += "; ";
                record.fault += "the board refused " + what + " " + std::to_string(refusals) + " times";
                refused.push_back(move);
                refusals = 0;
            }
        } else {
            refusals = 0;
        }
    }

    // No frame has been stepped since the board was last tested, so it can still be used here.
    // Item levels count from zero: a ball of Level 4 grows the list to five entries, raises the
    // last one and makes bestBall at least 5.
    for (const ItemData& item : BoardItems(*board)) {
        if (item.IsNull() || item.Type != ItemType::Ball) continue;
        if (static_cast<int>(record.ballsByLevel.size()) <= item.Level)
            record.ballsByLevel.resize(static_cast<std::size_t>(item.Level) + 1, 0);
        ++record.ballsByLevel[static_cast<std::size_t>(item.Level)];
        record.bestBall = std::max(record.bestBall, item.Level + 1);
    }

    // Replaces the value PlayAttempt stored, so that the coins before the run leave out what the
    // board work spent or earned.
    record.coinsBefore = Coins();
    record.price = balls->GetBuyPrice();
    // Whole rows only, by integer division: 12 active cells in 5 columns give 2. Without a layout
    // columns is 0, and the test avoids dividing by it.
    Look(record, columns > 0 ? static_cast<int>(ActiveCells(*board).size()) / columns : 0);
    // The start press; the run is on once the balls manager says so.
    engine::Ref<BallsManager> manager(TryResolve<BallsManager>());
    // Up to eight presses, each followed by a short wait for the manager to report the start. A
    // start button that has gone while the run has not begun is a fault as well.
    for (int press = 0; manager && !manager->IsStarted(); ++press) {
        UIStartButton* start = Shown<UIStartButton>();
        if (press >= kPressesTried || !start) {
            Fault(record, "the start button did not start the run");
            return Step::Retry;
        }
        Tap(CentreOf(*start));
        if (!StepSeconds(0.1))
            return _quit ? Step::Stop : (Fault(record, "the run did not start"), Step::Retry);
    }
    // Run length is measured on Time::time, whereas deadlines and waits use unscaledTime.
    const double startedAt = engine::Time::time;
    bool ended = false;
    double endedAt = 0;
    // The callback writes to local variables, so it has to be unsubscribed before any return
    // below; that is done right after the wait, whatever its result. The end time is taken inside
    // the callback, at the moment of the event.
    const auto token = EndLevelHandler::onLevelEnded.SubscribeUnowned([&] {
        ended = true;
        endedAt = engine::Time::time;
    });
    // Baseline for everything after the run: a different count later means that a new scene has
    // replaced this level.
    const int loadsBefore = _sceneLoads;
    const bool over = StepUntil([&] { return ended; });
    EndLevelHandler::onLevelEnded.Unsubscribe(token);
    if (!over) {
        if (_quit) return Step::Stop;
        record.runSeconds = engine::Time::time - startedAt;
        Fault(record, "the run did not end within " +
                          std::to_string(static_cast<int>(_options.attemptSeconds)) + " s of game time");
        return Step::Retry;
    }
    record.runSeconds = endedAt - startedAt;
    // The outcome is applied on the frame after the end: a win opens its window, a loss its try-again card.
    if (!Frame()) return Step::Stop;
    const EndLevelHandler* end = engine::FindObjectOfType<EndLevelHandler>();
    // With a scene loaded since the baseline, a handler found now may belong to the new scene, so
    // its answer is not asked for.
    const bool win = _sceneLoads == loadsBefore && end && end->IsWin();
    if (!win) {
        // Ends on whichever comes first, the level loading again by itself or the retry button
        // showing. The button is tapped only in the second case and is looked up again after the
        // opening delay, as it may have gone in the meantime.
        if (StepUntil([&] { return _sceneLoads != loadsBefore || Shown<ReloadSceneButton>(); }) &&
            _sceneLoads == loadsBefore) {
            StepSeconds(kWindowOpening);
            if (ReloadSceneButton* retry = Shown<ReloadSceneButton>()) Tap(CentreOf(*retry));
        }
        // The loss is recorded only after the reload, so the next attempt begins in a freshly
        // loaded scene.
        if (!StepUntil([&] { return _sceneLoads != loadsBefore; })) {
            if (_quit) return Step::Stop;
            Fault(record, "the lost level was not loaded again");
            return Step::Retry;
        }
        record.outcome = AttemptRecord::Outcome::Loss;
        record.coinsAfter = Coins();
        Record(record);
        return Step::Retry;
    }

    record.outcome = AttemptRecord::Outcome::Win;
    return LeaveWonLevel(record, loadsBefore);
}

// Expects the level to be won already and loadsBefore to be the count read before the run or the
// launches ended. Finished is returned even when the button fails to load anything, because the
// level itself was won.
AutoplayPlayer::Step AutoplayPlayer::LeaveWonLevel(AttemptRecord& record, int loadsBefore) {
    // The bonus level can arrive here with a new scene loaded, since its wait ends on that too; a
    // game level comes only with the count unchanged.
    if (_sceneLoads != loadsBefore) {
        // A level without a win window goes on by itself.
        record.coinsAfter = Coins();
        Record(record);
        return Step::Finished;
    }
    if (!StepUntil([] { return Shown<NextLevelButton>() != nullptr; })) {
        if (_quit) return Step::Stop;
        Fault(record, "the won level showed no next-level button");
        return Step::Retry;
    }
    // Read once the button shows and before it is pressed, so that it belongs to this level and
    // not to the next.
    record.coinsAfter = Coins();
    StepSeconds(kWindowOpening);
    for (int press = 0; _sceneLoads == loadsBefore; ++press) {
        NextLevelButton* next = Shown<NextLevelButton>();
        if (press >= kPressesTried || !next) {
            if (_quit) return Step::Stop;
            Fault(record, "the next-level button did not load the next level");
            return Step::Finished;
        }
        Tap(CentreOf(*next));
        // A timeout alone does not end the loop: unless the app quit, the scene count is checked
        // again and the button pressed once more, up to the press limit.
        if (!StepUntil([&] { return _sceneLoads != loadsBefore || !Shown<NextLevelButton>(); }) && _quit)
            return Step::Stop;
        StepSeconds(kWindowOpening);
    }
    Record(record);
    return Step::Finished;
}

// Launches balls one at a time, waiting for the last ones to be gone before aiming again. A bonus
// level that ends in time is recorded as a win; there is no loss here.
AutoplayPlayer::Step AutoplayPlayer::PlayBonusLevel(AttemptRecord& record) {
    engine::Ref<BonusLevelManager> manager(TryResolve<BonusLevelManager>());
    if (!manager) {
        // A stand-in scene has nothing to touch; going on would mean leaving it by a path no player has.
        record.outcome = AttemptRecord::Outcome::Fault;
        record.fault = "the bonus scene has nothing to play";
        // Recorded directly, since Fault would also load the level again. Run leaves on Stop
        // without asking LevelGiveUp, so the reason is set here.
        Record(record);
        _stopReason = "level " + std::to_string(record.level) + " is a bonus level the scene cannot play";
        return Step::Stop;
    }
    if (!StepUntil([&] { return manager && manager->IsInited(); })) {
        if (_quit) return Step::Stop;
        Fault(record, "the bonus level was not set up in time");
        return Step::Retry;
    }
    record.coinsBefore = Coins();
    // The spawn level counts from zero. With a spawn level of 3 and 5 launches, bestBall is 4 and
    // ballsByLevel becomes 0, 0, 0, 5.
    record.bestBall = manager->BallLevelForSpawn() + 1;
    record.ballsByLevel.assign(static_cast<std::size_t>(record.bestBall), 0);
    record.ballsByLevel.back() = manager->TotalAttempts();
    record.price = engine::AssetDatabase::Get<BallsContainer>("BallsContainer").GetBuyPrice();
    Look(record, 0);

    std::vector<engine::Ref<BallEntity>> launched;
    // Collects the balls as the manager reports them; a growing list is how the loop below knows
    // that a drag really launched one.
    manager->onBallCreated.Subscribe(*manager,
                                     [&launched](BallEntity& ball) { launched.emplace_back(ball); });
    const auto& launch =
        engine::AssetDatabase::Get<BonusSceneConfig>(BonusSceneConfig::kAssetName).GetLaunch();
    const float middle =
        manager->GetConfig().spawnPoint ? manager->GetConfig().spawnPoint->Position().x : 0.0f;
    const float minX = manager->GetClampPositionX(manager->GetConfig().minMaxX.x);
    const float maxX = manager->GetClampPositionX(manager->GetConfig().minMaxX.y);
    // Only x varies. Height and depth come from the launch settings, so both ends of the drag lie
    // on one line in the world before the camera projects them.
    auto onStartLine = [&](float x) {
        return ScreenOf({x, launch.dragSurfaceCenter.y, launch.spawnPoint.z});
    };
    const int loadsBefore = _sceneLoads;
    const double startedAt = engine::Time::time;
    const EndBonusLevelHandler* end = engine::FindObjectOfType<EndBonusLevelHandler>();
    // The order of the tests matters: after a scene load the first one answers, and the handler
    // found in the old scene is not touched. A scene without a handler counts as over.
    auto over = [&] {
        return _sceneLoads != loadsBefore || !end || end->IsCompleted() || Shown<NextLevelButton>();
    };

    // Drags that launch nothing are allowed for by a margin: with 5 launches in total, the 14th
    // pass is the fault.
    for (int press = 0; manager && manager->HasAttempts() && !over(); ++press) {
        if (press >= manager->TotalAttempts() + kPressesTried) {
            Fault(record, "the bonus level's launches did not leave");
            return Step::Retry;
        }
        // Gathered anew for each launch, because earlier balls have changed what still stands.
        std::vector<float> standing;
        for (const DestructibleObject* object : engine::FindObjectsOfType<DestructibleObject>())
            if (!object->IsDestructed()) standing.push_back(object->GetTransform().Position().x);
        const float x = BonusAim::Column(standing, minX, maxX, middle);
        const std::size_t before = launched.size();
        // Pressed in the middle, slid to the column and released, as a thumb does.
        Drag(onStartLine(middle), onStartLine(x));
        // Leaves on a timeout or a quit without deciding which; the wait after the loop tells them
        // apart and reports the fault.
        if (!StepUntil([&] { return launched.size() > before || over(); })) break;
        // The next aim sees what this ball broke.
        StepUntil([&] {
            return over() || std::none_of(launched.begin(), launched.end(),
                                          [](const auto& ball) { return ball && !ball->IsDead(); });
        });
    }
    if (!StepUntil([&] { return over(); })) {
        if (_quit) return Step::Stop;
        record.runSeconds = engine::Time::time - startedAt;
        Fault(record, "the bonus level did not end within its time");
        return Step::Retry;
    }
    record.runSeconds = engine::Time::time - startedAt;
    record.outcome = AttemptRecord::Outcome::Win;
    return LeaveWonLevel(record, loadsBefore);
}

// Performs the gesture and waits for the board to settle. True means the gesture was made, not
// that the game accepted it; PlayGameLevel finds that out by comparing boards. The cells are
// fetched afresh, and at() throws on an index outside the active cells.
bool AutoplayPlayer::MakeMove(const BoardMove& move) {
    MergeManager* board = TryResolve<MergeManager>();
    if (!board) return false;
    const std::vector<Cell*> cells = ActiveCells(*board);
    switch (move.kind) {
    case BoardMove::Kind::OpenGift: {
        DraggableObject* gift = cells.at(static_cast<std::size_t>(move.from))->Item();
        if (!gift) return false;
        Tap(ScreenOf(gift->GetTransform().Position()));
        return StepSeconds(kAfterMove);
    }
    case BoardMove::Kind::Merge:
    case BoardMove::Kind::Move: {
        DraggableObject* ball = cells.at(static_cast<std::size_t>(move.from))->Item();
        if (!ball) return false;
        // The drag starts at the ball itself but ends at the target cell, which may be empty for a
        // plain move.
        Drag(ScreenOf(ball->GetTransform().Position()),
             ScreenOf(cells.at(static_cast<std::size_t>(move.to))->GetTransform().Position()));
        return StepSeconds(kAfterMove);
    }
    case BoardMove::Kind::Sell: {
        DraggableObject* ball = cells.at(static_cast<std::size_t>(move.from))->Item();
        const SellArea* bucket = engine::FindObjectOfType<SellArea>();
        if (!ball || !bucket) return false;
        Drag(ScreenOf(ball->GetTransform().Position()), ScreenOf(bucket->GetTransform().Position()));
        return StepSeconds(kAfterMove);
    }
    case BoardMove::Kind::Buy: {
        UIBuyButton* buy = Shown<UIBuyButton>();
        if (!buy) return false;
        Tap(CentreOf(*buy));
        return StepSeconds(kAfterBuy);
    }
    case BoardMove::Kind::None:
    case BoardMove::Kind::Start:
        break;
    }
    return false;
}

// True reports a press, not a closed window. The caller then starts its pass again, so a window
// that is still open is met once more.
bool AutoplayPlayer::CloseOpenWindow() {
    auto* close = Shown<Gearbox::UserInterfaceManager::CloseCurrentWindowButton>();
    if (!close) return false;
    StepSeconds(kWindowOpening);
    Tap(CentreOf(*close));
    StepSeconds(kWindowOpening);
    return true;
}

// Down and Up go into separate frames, so the game handles the press before the release arrives.
void AutoplayPlayer::Tap(engine::Vec2 screen) {
    engine::Input::Inject({engine::PointerEvent::Type::Down, screen, 0});
    Frame();
    engine::Input::Inject({engine::PointerEvent::Type::Up, screen, 0});
    Frame();
}

void AutoplayPlayer::Drag(engine::Vec2 from, engine::Vec2 to) {
    // Held past the click time, so the board takes it for a drag and not a click.
    double hold = 0.1;
    // The threshold is read from an item in the scene. Without one 0.1 is used, which makes the
    // hold 0.25 seconds.
    if (const auto* item = engine::FindObjectOfType<DraggableObject3D>())
        hold = item->GetConfig().clickDuration;
    engine::Input::Inject({engine::PointerEvent::Type::Down, from, 0});
    StepSeconds(hold + 0.15);
    constexpr int kMoves = 6;
    // Moves in six equal steps, one a frame: from x 100 to x 160 it passes 110, 120 and so on. The
    // last step is on the target, so the release happens where the pointer already is.
    for (int i = 1; i <= kMoves; ++i) {
        engine::Input::Inject(
            {engine::PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / kMoves), 0});
        Frame();
    }
    engine::Input::Inject({engine::PointerEvent::Type::Up, to, 0});
    Frame();
}

// Once a step reports the end of the app, _quit stays set and the app is not stepped again; waits
// that need another frame then return false at once.
bool AutoplayPlayer::Frame() {
    if (_quit) return false;
    if (!_app.Step()) _quit = true;
    return !_quit;
}

// The condition is tested before the deadline, so one that already holds succeeds without a frame,
// even when time has run out. It is also tested after the frame that crosses the deadline.
bool AutoplayPlayer::StepUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (engine::Time::unscaledTime > _deadline || !Frame()) return false;
    }
    return true;
}

bool AutoplayPlayer::StepSeconds(double seconds) {
    const double until = engine::Time::unscaledTime + seconds;
    // The small tolerance absorbs rounding: six frames of 1/60 s may add up to slightly less than
    // 0.1 and would otherwise cost a seventh.
    while (engine::Time::unscaledTime + 1e-6 < until)
        if (!Frame()) return false;
    return true;
}

const EndLevelHandler* AutoplayPlayer::LevelEnd() {
    // ReachLevel asks on every polled frame, so the search result is kept until the scene count
    // changes. An empty result is not kept: the search runs again until a handler is found.
    if (!_levelEnd || _levelEndLoads != _sceneLoads) {
        _levelEnd = engine::FindObjectOfType<EndLevelHandler>();
        _levelEndLoads = _sceneLoads;
    }
    return _levelEnd.Get();
}

// Call after bestBall is set and before the run or the launches begin, while the bottles still
// stand.
void AutoplayPlayer::Look(AttemptRecord& record, int rows) {
    NoveltyTracker::Sight sight{.bestBall = record.bestBall, .rows = rows};
    if (record.bonus)
        sight.bonusField = engine::AssetDatabase::Get<BonusSceneConfig>(BonusSceneConfig::kAssetName)
                               .FieldFor(GameSaver::Save().LevelProgress.BonusIndex)
                               .name;
    for (const DestructibleObject* object : engine::FindObjectsOfType<DestructibleObject>()) {
        if (object->IsDestructed() || object->Data().Type != DestructibleObjectType::Bottle) continue;
        // The two lists are filled together, so the same index in both refers to the same bottle.
        sight.bottleLevels.push_back(object->Level() + 1);
        sight.kinds.push_back(NoveltyTracker::KindOf(object->GetObject().Name()));
    }
    record.arrivals = _novelty.Arrivals(sight);
}

// Call once per attempt: the tally supplies the next attempt number. Tallying comes first, so an
// onAttempt callback that reads Tally() finds this attempt included.
void AutoplayPlayer::Record(const AttemptRecord& record) {
    _tally.Add(record);
    _last = record;
    if (onAttempt) onAttempt(record);
}

// Keeps earlier notes and joins the new one with a semicolon, so refused moves stay in the text.
// Coins are read before the reload. Callers should return right after this, as the scene may have
// been replaced.
void AutoplayPlayer::Fault(AttemptRecord& record, const std::string& what) {
    record.outcome = AttemptRecord::Outcome::Fault;
    record.fault = record.fault.empty() ? what : record.fault + "; " + what;
    record.coinsAfter = Coins();
    Record(record);
    ReloadLevel();
}

void AutoplayPlayer::ReloadLevel() {
    if (_quit) return;
    const int loads = _sceneLoads;
    if (const LevelsContainer* levels = TryResolve<LevelsContainer>(); levels && levels->LoadGame()) {
        // The fault may be the deadline itself running out, and with the old one the wait for the
        // load would give up at once. If loading cannot begin, nothing is awaited and the next
        // ReachLevel starts from the current scene.
        _deadline = engine::Time::unscaledTime + _options.attemptSeconds;
        StepUntil([&] { return _sceneLoads != loads; });
    }
}
