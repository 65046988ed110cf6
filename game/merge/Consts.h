#pragma once
// The identifiers under which a scene binds its two ball previews, and by which the buy button and the
// new-tier window ask for theirs.

struct Consts {
    static constexpr const char* BALL_BUY = "Ball Buy";
    static constexpr const char* BALL_NEW_TIER = "Ball New Tier";
};
