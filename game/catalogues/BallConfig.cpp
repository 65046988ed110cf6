#include "game/catalogues/BallConfig.h"

void BallConfig::Read(engine::AssetReader& r) {
    r.Field("Template", _template);
    r.Field("VisualTemplate", _visualTemplate);
    r.Field("VisualScale", _visualScale);
    r.Field("BuyCount", _buyCount);
}

void BallConfig::OnLoaded(engine::AssetReader& r) {
    // A level without templates would fail only when a ball of it first appears, deep in play.
    if (!_template) r.Fail("Template", "must name the ball's template");
    if (!_visualTemplate) r.Fail("VisualTemplate", "must name the ball's model template");
}
