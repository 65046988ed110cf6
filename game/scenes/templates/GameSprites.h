#pragma once
// The game's own pictures, painted into the interface atlas the first time they are asked for: the coin of
// the counters and prices, the sell bucket, the tutorial's hand in its three poses, the lock of a level
// not reached yet and the star of a bonus level.

#include <memory>

#include "engine/render/Sprite.h"

class GameSprites {
public:
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kBucket = "Bucket";
    static constexpr const char* kHand = "Hand";
    static constexpr const char* kHandPressing = "HandPressing";
    static constexpr const char* kHandUp = "HandUp";
    static constexpr const char* kLock = "Lock";
    static constexpr const char* kStar = "Star";

    /// Paints whichever of them the atlas does not hold yet.
    static void Ensure();
    /// The sprite `name` (one of the above), painted first if need be.
    static std::shared_ptr<engine::Sprite> Get(const char* name);
};
