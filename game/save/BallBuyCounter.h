#pragma once
// How many balls of one ball level the player has bought (the shop's price rises with it).

struct BallBuyCounter {
    int Level = 0;
    int Count = 0;

    BallBuyCounter() = default;
    explicit BallBuyCounter(int level) : Level(level) {}

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Level", s.Level);
        field("Count", s.Count);
    }
};
