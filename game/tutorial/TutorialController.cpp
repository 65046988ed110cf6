#include "game/tutorial/TutorialController.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Cell.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/tutorial/ShadowingComplex.h"

namespace {

int BallCount(const MergeManager& board) {
    return static_cast<int>(board.OccupiedWithBallAndActiveCells().size());
}

void PlaceOver(engine::ui::Image& marker, const Cell& cell) {
    const engine::Vec2 p = HandPointer::GetScreenPosition(cell.GetTransform().Position());
    marker.GetObject().SetActive(true);
    marker.GetTransform().SetPosition({p.x, p.y, 0});
}

} // namespace

void TutorialController::Inject(engine::Context& context) {
    _context = &context;
    _ballsContainer = &context.Resolve<BallsContainer>();
    _mergeManager = context.Resolve<MergeManager>();
}

// The start window, which holds both buttons, opens as the run part of the scene is created, and that part
// is built before the tutorial: by now its buttons are bound.
void TutorialController::OnCreate() {
    _buttonsBound = true;
    for (auto [button, id, step] : {std::tuple{&_config.buyButton, &_config.buyButtonId, "buy"},
                                    std::tuple{&_config.playButton, &_config.playButtonId, "play"}}) {
        if (ResolveButton(*button, *id)) continue;
        engine::Log::Error("TutorialController on '" + GetObject().Name() + "': no button is bound under '" +
                           *id + "' for the " + step + " step; the tutorial is not shown");
        _buttonsBound = false;
    }
}

void TutorialController::Start() {
    StartRoutine(DoTutorial());
}

bool TutorialController::IsCompleted(TutorialType type) {
    return GameSaver::IsTutorialCompleted(type);
}

void TutorialController::Complete(TutorialType type) {
    GameSaver::CompleteTutorial(type);
    if (_config.shadowing) _config.shadowing->ClearShadowing();
}

void TutorialController::OnPlayClicked() {
    Complete(TutorialType::Play);
}

engine::Routine TutorialController::DoTutorial() {
    // The board places the saved balls on its first frame; every step reads them.
    while (_mergeManager && !_mergeManager->IsInited())
        co_await engine::NextFrame();
    if (!_mergeManager || !_config.shadowing || !_config.hand || !_buttonsBound) co_return;
    bool canGoOn = true;
    co_await WaitBuy(canGoOn);
    if (!canGoOn) co_return;
    co_await WaitMerge();
    co_await WaitPlay();
}

engine::Routine TutorialController::WaitBuy(bool& canGoOn) {
    if (IsCompleted(TutorialType::Buy)) co_return;
    // The button lives in the board's window: a window made again brings a new one.
    while (!ResolveButton(_config.buyButton, _config.buyButtonId))
        co_await engine::NextFrame();
    MergeManager& board = *_mergeManager;
    // A full board cannot take the purchase the step asks for; it would never end.
    if (board.EmptyAndActiveCells().empty()) {
        Complete(TutorialType::Buy);
        co_return;
    }
    _current = TutorialType::Buy;
    board.SetDraggableState(false);
    // Exactly enough for one ball: a player who quit after spending the coins is never stuck here.
    const int price = _ballsContainer->GetBuyPrice();
    const int coins = Currency::GetValue(CurrencyType::Coins);
    if (coins < price) Currency::IncreaseValue(CurrencyType::Coins, price - coins);

    ShadowingComplex& shadowing = *_config.shadowing;
    shadowing.SetShadowing(true);
    co_await engine::Wait(_config.buyHoleDelay);
    // Whatever happened meanwhile, the purchase counted is the one made through the hole.
    const int ballsBefore = BallCount(board);
    engine::ui::Button& button = *_config.buyButton;
    if (auto* rect = button.GetComponent<engine::ui::RectTransform>()) {
        auto* image = button.GetComponent<engine::ui::Image>();
        shadowing.AddCutout(*rect, image ? image->sprite : std::string());
    }
    _config.hand->StateSwitchSequence(_config.tapPoses);
    // Followed, so the hand stays on the button while its window moves.
    _config.hand->Follow(&button);
    co_await engine::WaitUntil(
        [this, &board, ballsBefore] { return !_config.buyButton || BallCount(board) > ballsBefore; });

    if (_config.buyButton)
        Complete(TutorialType::Buy);
    else
        canGoOn = false;
    shadowing.SetShadowing(false);
    HideHand();
    board.SetDraggableState(true);
    _current.reset();
    co_await engine::NextFrame();
}

std::pair<Cell*, Cell*> TutorialController::FindMergePair() const {
    const std::vector<Cell*> balls = _mergeManager->OccupiedWithBallAndActiveCells();
    for (std::size_t i = 0; i < balls.size(); ++i)
        for (std::size_t j = i + 1; j < balls.size(); ++j)
            if (balls[i]->Item()->Info().Level == balls[j]->Item()->Info().Level) return {balls[i], balls[j]};
    return {nullptr, nullptr};
}

bool TutorialController::PairStillMatches() const {
    const Cell* a = _pair.first.Get();
    const Cell* b = _pair.second.Get();
    if (!a || !b || !a->Item() || !b->Item()) return false;
    return a->Item()->Info().Type == ItemType::Ball && b->Item()->Info().Type == ItemType::Ball &&
           a->Item()->Info().Level == b->Item()->Info().Level;
}

void TutorialController::ShowMergePair() {
    ShadowingComplex& shadowing = *_config.shadowing;
    if (_swipe) StopRoutine(_swipe);
    shadowing.ClearShadowing();
    shadowing.SetShadowing(true);
    Cell& first = *_pair.first;
    Cell& second = *_pair.second;
    std::vector<engine::ui::Graphic*> markers;
    if (_config.cutout1) {
        PlaceOver(*_config.cutout1, first);
        markers.push_back(_config.cutout1.Get());
    }
    if (_config.cutout2) {
        PlaceOver(*_config.cutout2, second);
        markers.push_back(_config.cutout2.Get());
    }
    shadowing.AddCutout(markers);
    HandPointer& hand = *_config.hand;
    hand.GetObject().SetActive(true);
    hand.StateSwitchSequence(_config.dragPoses);
    _swipe = StartRoutine(hand.SwipeFromTo(first.Item()->GetObject(), second.Item()->GetObject(),
                                           _config.swipeDuration, _config.stayOnFromDuration,
                                           _config.stayOnToDuration));
}

engine::Routine TutorialController::WaitMerge() {
    if (IsCompleted(TutorialType::Merge)) co_return;
    MergeManager& board = *_mergeManager;
    _merged = false;
    const engine::EventToken token = board.onItemMerged.Subscribe(*this, [this](int) { _merged = true; });
    _current = TutorialType::Merge;
    // Chosen again whenever the marked balls stop matching (a swap, a gift opened, a ball bought). A board
    // with two balls of different levels has nothing to merge yet: the step shows nothing and lets the
    // player buy or play until two equal balls are there. A board of fewer than two balls (a profile
    // resumed after the purchase went elsewhere) has nothing to teach: the step ends, and the play step
    // follows instead of waiting for ever.
    while (!_merged && BallCount(board) >= 2) {
        if (!PairStillMatches()) {
            auto [a, b] = FindMergePair();
            _pair = {a, b};
            if (a)
                ShowMergePair();
            else
                HideMergePair();
        }
        co_await engine::NextFrame();
    }
    board.onItemMerged.Unsubscribe(token);

    _pair = {};
    Complete(TutorialType::Merge);
    HideMergePair();
    _current.reset();
    co_await engine::NextFrame();
}

engine::Routine TutorialController::WaitPlay() {
    if (IsCompleted(TutorialType::Play)) co_return;
    _current = TutorialType::Play;
    while (!ResolveButton(_config.playButton, _config.playButtonId))
        co_await engine::NextFrame();
    engine::ui::Button& button = *_config.playButton;
    // Followed rather than pointed at once: the button arrives with its window's opening animation.
    _config.hand->Follow(&button);
    _config.hand->StateSwitchSequence(_config.tapPoses);
    // Removed again below: a press that starts no run (an empty board) must not add a second listener.
    const engine::EventToken token = button.onClick.Subscribe(*this, [this] { OnPlayClicked(); });
    co_await engine::WaitUntil([] { return IsCompleted(TutorialType::Play); });
    if (_config.playButton) _config.playButton->onClick.Unsubscribe(token);
    // The run starts and the button goes away; a hand left pointing at nothing would float over the run.
    HideHand();
    _current.reset();
}

void TutorialController::HideMergePair() {
    if (_swipe) StopRoutine(_swipe);
    _config.shadowing->SetShadowing(false);
    for (auto* marker : {_config.cutout1.Get(), _config.cutout2.Get()})
        if (marker) marker->GetObject().SetActive(false);
    HideHand();
}

void TutorialController::HideHand() {
    if (_config.hand) _config.hand->GetObject().SetActive(false);
}

engine::ui::Button* TutorialController::ResolveButton(engine::Ref<engine::ui::Button>& button,
                                                      const std::string& id) const {
    if (!button && _context && !id.empty()) button = _context->TryResolveId<engine::ui::Button>(id);
    return button.Get();
}
