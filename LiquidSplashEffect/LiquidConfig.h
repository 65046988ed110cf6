#pragma once
// The liquids a broken bottle may spill: the colours a splash picks from and the splash animations it
// plays, read from assets/config/LiquidConfig.json. Each animation is a clip of curves over the splash
// and its children (see engine/render/AnimationClip).

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

namespace engine {
class AnimationClip;
}

namespace LiquidSplashEffect {

class LiquidConfig : public engine::ConfigAsset {
public:
    void Read(engine::AssetReader& reader) override;

    const std::vector<engine::Color>& AvailableColors() const { return _availableColors; }
    const std::vector<std::shared_ptr<engine::AnimationClip>>& Animations() const { return _animations; }

private:
    std::vector<engine::Color> _availableColors;
    std::vector<std::shared_ptr<engine::AnimationClip>> _animations;
};

} // namespace LiquidSplashEffect
