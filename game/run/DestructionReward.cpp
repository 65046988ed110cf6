#include "game/run/DestructionReward.h"

#include "Gearbox/ObjectPool/IObjectPool.h"
#include "Gearbox/Utilities/TextFormatter.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Context.h"
#include "game/catalogues/DestructibleObjectsConfig.h"
#include "game/run/FloatingText.h"
#include "game/save/Currency.h"

void DestructionReward::Inject(engine::Context& context) {
    AbstractDestructionHandler::Inject(context);
    _pool = context.TryResolve<Gearbox::ObjectPool::IObjectPool>();
}

void DestructionReward::OnDestructed() {
    DestructibleObject* object = Object();
    if (!object || !object->Catalogue()) {
        engine::Log::Error("DestructionReward: no bottle catalogue; nothing is paid");
        return;
    }
    _reward = object->Catalogue()->GetReward(object->Level());
    FloatingText::Spawn(_pool, _config.coinsData,
                        "+" + Gearbox::Utilities::TextFormatter::FormatNumber(static_cast<float>(_reward)),
                        GetTransform().Position());
    Currency::IncreaseValue(CurrencyType::Coins, _reward);
    onRewarded(_reward);
}
