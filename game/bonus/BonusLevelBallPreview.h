#pragma once
// The picture of the bonus level's ball: a ball preview that shows the level every launch of the scene
// uses, as soon as the bonus level manager knows it.

#include "engine/core/Ref.h"
#include "game/previews/BallPreview.h"

class BonusLevelManager;

class BonusLevelBallPreview : public BallPreview {
protected:
    void Inject(engine::Context& context) override;
    void Start() override;

private:
    engine::Ref<BonusLevelManager> _manager;
};
