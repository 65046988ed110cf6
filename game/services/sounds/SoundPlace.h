#pragma once
// The named sound slots of the game: each is one entry of the SoundsContainer, and the number of a slot is
// its index in that table. Config files name the slots by their names ("Merge", "UIClick", ...).

enum class SoundPlace {
    BottleDestroy = 0,
    BottleHit = 1,
    Merge = 2,
    BuyBall = 3,
    UIClick = 4,
};
