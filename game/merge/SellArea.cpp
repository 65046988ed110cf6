/*
 * Joins the items' drag signals and the board's drops to the sale of a ball. The onDown and onUp
 * signals drive the bucket's tint, while Accepts and Take deal with the drop itself. Tint and drop
 * ask the same private CanSell, so the colour and the answer follow one rule. Take pays first,
 * then passes the price to ShowCoins, which ends by starting the coins' flight through FlyCoins.
 */
#include "game/merge/SellArea.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/ObjectPool/PoolableObjectData.h"
#include "Gearbox/UserInterfaceManager/TextEffect.h"
#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/catalogues/BallsContainer.h"
#include "game/hud/CoinFlight.h"
#include "game/merge/DraggableObject.h"
#include "game/merge/MergeManager.h"
#include "game/save/Currency.h"
#include "game/save/GameSaver.h"
#include "game/services/haptics/HapticsManager.h"
#include "game/services/sounds/SoundsManager.h"

using Gearbox::Utilities::TextFormatter;

void SellArea::Inject(engine::Context& context) {
    _ballsContainer = &context.Resolve<BallsContainer>();
    _mergeManager = context.Resolve<MergeManager>();
    _pool = context.TryResolve<Gearbox::ObjectPool::IObjectPool>();
    _soundsManager = context.TryResolve<SoundsManager>();
}

void SellArea::Start() {
    // Looked up once, here; without a flight in the scene the reference stays empty and FlyCoins
    // does nothing.
    if (CoinFlight* flight = engine::FindObjectOfType<CoinFlight>()) _coinFlight = *flight;
    DraggableObject::onDown.Subscribe(this, &SellArea::OnDragStarted);
    DraggableObject::onUp.Subscribe(this, &SellArea::OnReleased);
}

void SellArea::OnDestroy() {
    DraggableObject::onDown.Unsubscribe(this, &SellArea::OnDragStarted);
    DraggableObject::onUp.Unsubscribe(this, &SellArea::OnReleased);
}

bool SellArea::CanSell() const {
    const MergeManager* board = _mergeManager.Get();
    // A count of one ends here whatever the tutorial's state; a count of two goes on to the
    // tutorial check.
    if (!board || board->OccupiedWithBallAndActiveCells().size() == 1) return false;
    return GameSaver::IsTutorialCompleted(TutorialType::Merge);
}

bool SellArea::CanSell(const DraggableObject& item) const {
    return item.Info().Type == ItemType::Ball && CanSell();
}

void SellArea::OnDragStarted() {
    const MergeManager* board = _mergeManager.Get();
    const DraggableObject* dragged = board ? board->DraggedObject() : nullptr;
    if (dragged && CanSell(*dragged)) SetTint(_config.dragColor);
}

// Resets the tint on every release, whether or not the drag had changed it, so a refused or
// abandoned drag leaves no colour behind.
void SellArea::OnReleased() {
    SetTint(_config.normalColor);
}

void SellArea::SetTint(const engine::Color& color) {
    if (engine::SpriteRenderer* icon = _config.bucketIcon.Get()) icon->color = color;
}

DropKind SellArea::Accepts(const DraggableObject& item) const {
    return CanSell(item) ? DropKind::Taken : DropKind::Refused;
}

void SellArea::Take(DraggableObject& item) {
    // Taken from the item before it is destroyed; the steps after that need only the number.
    const int price = _ballsContainer->GetSellPrice(item.Info().Level);
    Currency::IncreaseValue(CurrencyType::Coins, price);
    engine::SceneObject::Destroy(&item.GetObject());
    ShowCoins(price);
    if (SoundsManager* sounds = _soundsManager.Get()) sounds->PlayOneShot(SoundPlace::SellBall);
    HapticsManager::DoHaptic(_config.hapticType);
}

void SellArea::ShowCoins(int price) {
    // Leaving here also skips the coins' flight, which starts at the end of this method. The coins
    // themselves are already paid.
    if (!_pool || !_config.coinsData) return;
    const engine::Transform& at = _config.coinsSpawnPoint ? *_config.coinsSpawnPoint.Get() : GetTransform();
    engine::SceneObject* text = _pool->GetObject(*_config.coinsData, at.Position(), true, true);
    auto* effect = text ? text->GetComponent<Gearbox::UserInterfaceManager::TextEffect>() : nullptr;
    // Covers both a pool that gave no object and an object without the component; the flight is
    // skipped then too.
    if (!effect) {
        engine::Log::Error("SellArea: the coins text '" + _config.coinsData->AssetName() +
                           "' has no TextEffect");
        return;
    }
    effect->Spawn(
        TextFormatter::Format(_config.coinsFormat, {TextFormatter::FormatNumber(static_cast<float>(price))}),
        at.Position());
    FlyCoins(at.Position());
}

void SellArea::FlyCoins(const engine::Vec3& from) {
    CoinFlight* flight = _coinFlight.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!flight || !camera) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(from);
    flight->Fly({screen.x, screen.y});
}
