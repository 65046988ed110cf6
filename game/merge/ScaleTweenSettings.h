#pragma once
// A board animation that changes an item's size: the tween settings and how much the scale changes.

#include "game/merge/TweenSettings.h"

struct ScaleTweenSettings : TweenSettings {
    float Scale = 0.2f;

    void Read(engine::AssetReader& r) {
        TweenSettings::Read(r);
        r.Field("Scale", Scale);
    }
    void Check(engine::AssetReader& r, const std::string& key) const;
};
