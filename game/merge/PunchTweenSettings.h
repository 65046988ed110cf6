#pragma once
// A springy punch of an item's scale: the scale settings plus how often it swings and how far it swings
// back (the tween's vibrato and elasticity, also its ease's amplitude and period).

#include "game/merge/ScaleTweenSettings.h"

struct PunchTweenSettings : ScaleTweenSettings {
    int Vibrato = 10;
    float Elastity = 1;

    void Read(engine::AssetReader& r) {
        ScaleTweenSettings::Read(r);
        r.Field("Vibrato", Vibrato);
        r.Field("Elastity", Elastity);
    }
    void Check(engine::AssetReader& r, const std::string& key) const;
};
