/*
 * Paints the sprites into the default atlas twice and checks that the second pass adds no name,
 * then that each of the six listed names has a sprite on that atlas's texture with more than a
 * tenth of its area covered, at a place of its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteAtlas.h"
#include "game/scenes/templates/GameSprites.h"
#include "tests/support/AtlasCoverage.h"

TEST(GameSprites, EachIsPaintedOnceIntoARegionOfItsOwnInTheSharedAtlas) {
    const char* names[] = {GameSprites::kCoin,         GameSprites::kBucket, GameSprites::kHand,
                           GameSprites::kHandPressing, GameSprites::kHandUp, GameSprites::kLock};
    GameSprites::Ensure();
    const auto count = engine::SpriteAtlas::Default().Names().size();
    GameSprites::Ensure();
    EXPECT_EQ(engine::SpriteAtlas::Default().Names().size(), count) << "painted once";
    std::set<float> places;
    for (const char* name : names) {
        auto sprite = GameSprites::Get(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->texture, engine::SpriteAtlas::Default().Texture()) << name;
        const int area = static_cast<int>(sprite->size.x * sprite->size.y);
        EXPECT_GT(testing_support::CoveredPixels(*sprite), area / 10) << name << ": the painter drew it";
        EXPECT_LT(testing_support::CoveredPixels(*sprite), area + 1) << name;
        // Two sprites with the same uv.x and uv.y give the same key, which would leave the set
        // smaller than the list of names.
        places.insert(sprite->uv.x * 10.0f + sprite->uv.y);
    }
    EXPECT_EQ(places.size(), std::size(names)) << "no two share a region";
}
