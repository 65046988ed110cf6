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
    // -0 and 0 shrink the model away, a negative scale turns it inside out.
    if (!(_visualScale > 0)) r.Fail("VisualScale", "must be above 0");
    // A quota of none would have the shop pass the level by without selling it.
    if (_buyCount < 1) r.Fail("BuyCount", "must be at least 1 ball");
}
