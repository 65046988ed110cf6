#pragma once
// How breakable templates react and break (assets/config/ShatterConfig.json): the shake of a hit, the small
// balls bursting out, the delay before the pieces are cleared, and the pre-broken variants of a bottle
// (one per entry of _panesAround: that many glass panes around the body in each of two rows, plus the neck
// and the cork as pieces of their own, so 8 to 12 shards), how thick the shards are, how heavy, and how
// they are thrown. _maxPartSpeed and _thickness together keep a shard from crossing the track's ground
// between two physics steps: a step moves it at most _maxPartSpeed * 0.02, which must stay below the
// ground's thickness plus the shard's own (the game scene's asset checks its track against it). A shard
// below _lostBelow has fallen off the ground and out of sight under the field, and is switched off at once
// (the scenes check that their field lies above it).

#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

class ShatterConfig : public engine::ConfigAsset {
public:
    static constexpr const char* kAssetName = "ShatterConfig";
    /// The fixed physics step the speed limit is checked against.
    static constexpr float kPhysicsStep = 0.02f;

    const std::vector<int>& PanesAround() const { return _panesAround; }
    float Thickness() const { return _thickness; }
    float PartWeight() const { return _partWeight; }
    engine::Vec2 ExtraWeight() const { return _extraWeight; }
    float SideForce() const { return _sideForce; }
    engine::Vec2 UpwardsModifier() const { return _upwardsModifier; }
    float MaxPartSpeed() const { return _maxPartSpeed; }
    /// How hard a shard grips the track (Rigidbody::SetFriction): a landed shard slides this much less far.
    float Friction() const { return _friction; }
    /// Seconds from the break until the pieces are cleared.
    float RemoveDelay() const { return _removeDelay; }
    /// The world height under which a shard is lost and switched off.
    float LostBelow() const { return _lostBelow; }
    /// Whether a shard lost below _lostBelow is out of sight under a field whose surface is at `fieldY`.
    bool LostUnder(float fieldY) const { return _lostBelow < fieldY; }
    /// The shake of a hit that does not break: degrees about the object's own axes, seconds, oscillations.
    engine::Vec3 Punch() const { return _punch; }
    float PunchDuration() const { return _punchDuration; }
    int PunchVibrato() const { return _punchVibrato; }
    /// The small balls that burst out of a breaking bottle: how many, their diameter and life.
    int Balls() const { return _balls; }
    float BallSize() const { return _ballSize; }
    float BallLifetime() const { return _ballLifetime; }
    /// Hit speeds mapped to the slow and the fast end of the balls' start speeds, and those two ranges.
    engine::Vec2 BallsHitSpeeds() const { return _ballsHitSpeeds; }
    engine::Vec2 BallsSpeedSlow() const { return _ballsSpeedSlow; }
    engine::Vec2 BallsSpeedFast() const { return _ballsSpeedFast; }
    /// Whether a shard at the speed limit stays on ground of this thickness (see the top of this file).
    bool StaysOnGround(float groundThickness) const {
        return _maxPartSpeed * kPhysicsStep < groundThickness + _thickness;
    }

    void Read(engine::AssetReader& reader) override;
    void OnLoaded(engine::AssetReader& reader) override;

private:
    std::vector<int> _panesAround{4, 5};
    float _thickness = 0.07f;
    float _partWeight = 0.5f;
    engine::Vec2 _extraWeight{0, 0.3f};
    float _sideForce = 0.15f;
    engine::Vec2 _upwardsModifier{0.1f, 0.4f};
    float _maxPartSpeed = 3.0f;
    float _friction = engine::Rigidbody::kDefaultFriction;
    float _removeDelay = 3.0f;
    float _lostBelow = -1.0f;
    engine::Vec3 _punch{0, 0, 12};
    float _punchDuration = 0.3f;
    int _punchVibrato = 10;
    int _balls = 14;
    float _ballSize = 0.14f;
    float _ballLifetime = 1.4f;
    engine::Vec2 _ballsHitSpeeds{14, 24};
    engine::Vec2 _ballsSpeedSlow{1.5f, 3};
    engine::Vec2 _ballsSpeedFast{3, 5};
};
