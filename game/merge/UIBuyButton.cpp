/*
 * Keeps the shop button in step with the coins and the board, and turns a tap into a purchase.
 * UpdateView redraws the price and the greying when coins change, an item is added or the board
 * reports that it is ready. UpdateBallVisual redraws the level, picture and counter on enabling
 * and after a completed purchase. OnButtonClick checks for space, buys through the catalogue and
 * then places the ball, undoing the buy if no cell takes it.
 */
#include "game/merge/UIBuyButton.h"

#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/BallsContainer.h"
#include "game/merge/Consts.h"
#include "game/merge/MergeManager.h"
#include "game/previews/BallPreview.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/services/sounds/SoundsManager.h"

using Gearbox::Utilities::TextFormatter;

void UIBuyButton::Inject(engine::Context& context) {
    _mergeManager = context.Resolve<MergeManager>();
    _ballsContainer = &context.Resolve<BallsContainer>();
    _soundsManager = context.TryResolve<SoundsManager>();
    _ballPreview = context.TryResolveId<BallPreview>(Consts::BALL_BUY);
}

void UIBuyButton::OnCreate() {
    AbstractButton::OnCreate();
    // The configured effect wins, then one already on this object, and only then is a new one
    // added. It starts at 0, in full colour, until UpdateView decides.
    _effect = _config.effect ? _config.effect
                             : engine::Ref<engine::ui::Grayscale>(GetComponent<engine::ui::Grayscale>());
    if (!_effect) _effect = GetObject().AddComponent<engine::ui::Grayscale>();
    _effect->SetAmount(0);
}

void UIBuyButton::OnEnable() {
    AbstractButton::OnEnable();
    if (BallPreview* preview = _ballPreview.Get())
        if (engine::ui::RawImage* icon = _config.ballIcon.Get())
            icon->texture = preview->GetRenderTextureSafe();
    Currency::onValueChanged.Subscribe(this, &UIBuyButton::OnCurrencyChanged);
    if (MergeManager* board = _mergeManager.Get()) {
        board->onItemAdded.Subscribe(this, &UIBuyButton::OnItemAdded);
        // The first price is drawn from this callback, because HasSpace depends on the board's
        // cells.
        board->OnInited(*this, [this] { UpdateView(); });
    }
    UpdateBallVisual();
}

void UIBuyButton::OnDisable() {
    AbstractButton::OnDisable();
    Currency::onValueChanged.Unsubscribe(this, &UIBuyButton::OnCurrencyChanged);
    if (MergeManager* board = _mergeManager.Get())
        board->onItemAdded.Unsubscribe(this, &UIBuyButton::OnItemAdded);
}

// Other currencies are ignored, since the price is paid in coins alone.
void UIBuyButton::OnCurrencyChanged(CurrencyType type) {
    if (type == CurrencyType::Coins) UpdateView();
}

void UIBuyButton::OnItemAdded(DraggableObject&) {
    UpdateView();
}

// A missing board counts as a full one, so the button then shows the no-space text and refuses
// taps.
bool UIBuyButton::HasSpace() const {
    const MergeManager* board = _mergeManager.Get();
    return board && !board->EmptyAndActiveCells().empty();
}

bool UIBuyButton::HasCurrency() const {
    // Holding exactly the price is enough: 50 coins buy a ball that costs 50.
    return Currency::GetValue(CurrencyType::Coins) >= _ballsContainer->GetBuyPrice();
}

engine::Vec2 UIBuyButton::ScreenCentre() const {
    if (const auto* rect = GetComponent<engine::ui::RectTransform>()) return rect->WorldRect().Center();
    const engine::Vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

void UIBuyButton::UpdateView() {
    const bool space = HasSpace();
    const bool money = HasCurrency();
    if (engine::ui::Text* price = _config.priceText.Get()) {
        // Space and money must both hold for the buying colour, but the text depends on space
        // alone. With room and too few coins, the price stays readable in the refusing colour.
        price->SetColor(space && money ? _config.canBuyColor : _config.cannotBuyColor);
        price->SetText(space ? TextFormatter::Format(_config.textFormat,
                                                     {TextFormatter::FormatNumber(
                                                         static_cast<float>(_ballsContainer->GetBuyPrice()))})
                             : _config.noSpaceString);
    }
    if (engine::ui::Grayscale* effect = _effect.Get()) effect->SetAmount(space && money ? 0.0f : 1.0f);
}

void UIBuyButton::UpdateBallVisual() {
    const int level = _ballsContainer->GetLevelForBuy();
    if (BallPreview* preview = _ballPreview.Get()) preview->Spawn(level);
    // Levels count from zero inside the game, so level 4 is shown as 5.
    if (engine::ui::Text* text = _config.levelText.Get())
        text->SetText(TextFormatter::Format(_config.levelFormat, {std::to_string(level + 1)}));
    if (engine::ui::Text* counter = _config.ballsCounterText.Get()) {
        const auto [count, needed] = _ballsContainer->GetBallBuyCounter();
        // A needed count of -1 means there is no target to count towards, so the text is emptied
        // instead of showing something like "3/-1".
        counter->SetText(needed == -1
                             ? std::string()
                             : TextFormatter::Format(_config.counterFormat,
                                                     {std::to_string(count), std::to_string(needed)}));
    }
}

void UIBuyButton::OnButtonClick() {
    MergeManager* board = _mergeManager.Get();
    // A tap that buys nothing still answers, so that the player hears it was taken and refused.
    auto refuse = [this] {
        if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::BuyRefused);
    };
    if (!board || !HasSpace()) return refuse();
    // The coins, the counter and the ball are written together when this ends, or not at all.
    GameSaver::Batch purchase;
    // Read before buying, because the purchase can move the counter on and change the price. If
    // this ball cost 100 and the next one 120, a later reading would refund 120 for 100 paid.
    const int price = _ballsContainer->GetBuyPrice();
    int level = 0;
    // The catalogue decides whether the coins suffice and fills in the level bought. Nothing needs
    // undoing when it declines.
    if (!_ballsContainer->TryBuyBall(level)) return refuse();
    const engine::Vec3 from = board->GetWorldPositionOnGridFromUIPosition(ScreenCentre());
    // Whoever heard of the coins may have filled the board meanwhile; then the purchase is taken back.
    if (!board->AddItemAtFirstFreeCell(ItemData(ItemType::Ball, level), from)) {
        _ballsContainer->RefundBall(level, price);
        return refuse();
    }
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::BuyBall);
    // Reached only once the ball is on the board; by then the purchase may have changed the
    // counter or the level on sale.
    UpdateBallVisual();
}
