/*
 * Turns a break into coins: looks up the amount by the object's level, shows it, credits it and
 * then announces it. Without an object or its catalogue nothing is shown, credited or announced.
 */
#include "game/run/DestructionReward.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/FloatingCoinsTally.h"
#include "game/run/FloatingText.h"
#include "game/save/Currency.h"

void DestructionReward::Inject(engine::Context& context) {
    AbstractDestructionHandler::Inject(context);
    _pool = context.TryResolve<Gearbox::ObjectPool::IObjectPool>();
    _tally = context.TryResolve<FloatingCoinsTally>();
}

void DestructionReward::OnDestructed() {
    DestructibleObject* object = Object();
    if (!object || !object->Catalogue()) {
        engine::Log::Error("DestructionReward: no bottle catalogue; nothing is paid");
        return;
    }
    _reward = object->Catalogue()->GetReward(object->Level());
    // The tally is optional, and both branches build their text with the same Label, so the number
    // reads alike either way.
    if (FloatingCoinsTally* tally = _tally.Get())
        tally->Show(_pool, _config.coinsData, _reward, GetTransform().Position());
    else
        FloatingText::Spawn(_pool, _config.coinsData, FloatingCoinsTally::Label(_reward),
                            GetTransform().Position());
    Currency::IncreaseValue(CurrencyType::Coins, _reward);
    // Raised after the coins are credited and _reward is set, so listeners can rely on both.
    onRewarded(_reward);
}
