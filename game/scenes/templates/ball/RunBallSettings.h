#pragma once
// What a designer tunes on the run balls (assets/config/RunBallSettings.json): how they hop and bounce,
// the pieces they burst into, their shadow and rolling hum, how hard they hit, and when a ball that makes no
// headway is ended. Sizes are shares of the level's ball diameter (BallLook), so every level keeps its
// proportions. The constructor defaults are the shipped values.

#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "game/run/BounceForRollingSettings.h"

class RunBallSettings : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "RunBallSettings";

    struct Bounce {
        float duration = 0.5f;
        float offsetZ = -2.0f;
        int bounceCount = 1;
        engine::tween::Ease easeZ = engine::tween::Ease::Linear;
        engine::tween::Ease easeUp = engine::tween::Ease::OutSine;
        engine::tween::Ease easeDown = engine::tween::Ease::OutSine;
        float yDuration = 0.25f;
        /// The top of a ground hop above the ball's centre, as a share of the diameter.
        float endYPosition = 0.6f;
        BounceForRollingSettings rolling{};
        void Read(engine::AssetReader& r);
    };
    struct Pieces {
        int count = 8;
        /// Edge of one piece as a share of the diameter, and its mass.
        float size = 0.32f;
        float mass = 0.1f;
        /// The explosion impulse each piece gets, a random strength in this range.
        engine::Vec2 destructForce{0.4f, 0.8f};
        void Read(engine::AssetReader& r);
    };
    struct Shadow {
        engine::Color color = engine::Color::FromHex(0x6B7C8F);
        /// Diameter as a share of the ball's.
        float size = 0.9f;
        void Read(engine::AssetReader& r);
    };
    struct Guard {
        float stallTime = 4.0f;
        float minProgress = 0.5f;
        float minHeight = -5.0f;
        float maxLifetime = 60.0f;
        void Read(engine::AssetReader& r);
    };

    const Bounce& GetBounce() const { return _bounce; }
    const Pieces& GetPieces() const { return _pieces; }
    const Shadow& GetShadow() const { return _shadow; }
    const Guard& GetGuard() const { return _guard; }
    float GroundOffsetCheck() const { return _groundOffsetCheck; }
    float ExplosionForce() const { return _explosionForce; }
    float HumVolume() const { return _humVolume; }

    void Read(engine::AssetReader& reader) override;

private:
    Bounce _bounce;
    Pieces _pieces;
    Shadow _shadow;
    Guard _guard;
    float _groundOffsetCheck = -0.1f;
    float _explosionForce = 10.0f;
    float _humVolume = 0.35f;
};
