#pragma once
// How the liquid splash of a broken bottle is built (assets/config/LiquidSplashLook.json): a puddle and a
// splash mark on the ground with droplets bursting up and falling back. Its colours and animations are
// the LiquidConfig's.

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"

class LiquidSplashLook : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "LiquidSplashLook";

    float PuddleDiameter() const { return _puddleDiameter; }
    /// Of the splash mark around the puddle.
    float SplashDiameter() const { return _splashDiameter; }
    /// Above the ground, so the puddle never fights the track for depth.
    float Height() const { return _height; }
    int DropletCount() const { return _dropletCount; }
    /// Smallest and largest start speed of a droplet.
    engine::Vec2 DropletSpeed() const { return _dropletSpeed; }
    float DropletSize() const { return _dropletSize; }
    float DropletLifetime() const { return _dropletLifetime; }
    /// Seconds from its appearance to its return to the pool.
    float LifeTime() const { return _lifeTime; }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    float _puddleDiameter = 1.1f;
    float _splashDiameter = 1.6f;
    float _height = 0.015f;
    int _dropletCount = 18;
    engine::Vec2 _dropletSpeed{2.2f, 4.2f};
    float _dropletSize = 0.09f;
    float _dropletLifetime = 0.8f;
    float _lifeTime = 1.5f;
};
