#pragma once
// Grants a board gift when its breakable gift breaks: marks the very entry of the saved line the gift was
// built from as collected (so a replay leaves its slot empty), adds a pending gift for the board, which
// writes the profile with the mark, and shows a floating "+" at this component's position.

#include "game/run/AbstractDestructionHandler.h"

namespace Gearbox::ObjectPool {
class IObjectPool;
class PoolableObjectData;
} // namespace Gearbox::ObjectPool

class DestructionObjectGiftGiver : public AbstractDestructionHandler {
public:
    struct Config {
        const Gearbox::ObjectPool::PoolableObjectData* viewData = nullptr;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

protected:
    void Inject(engine::Context& context) override;
    void OnDestructed() override;

private:
    Config _config;
    Gearbox::ObjectPool::IObjectPool* _pool = nullptr;
};
