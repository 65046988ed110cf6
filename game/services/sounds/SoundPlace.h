#pragma once
// The named sound slots of the game: each is one entry of the SoundsContainer, and the number of a slot is
// its index in that table. Config files name the slots by their names ("Merge", "UIClick", ...). A new slot
// is one line of the list below and one entry of the table; the names and the count follow from the list.

#define SHATTERLANE_SOUND_PLACES(PLACE)                                                                      \
    PLACE(BottleDestroy)                                                                                     \
    PLACE(BottleHit)                                                                                         \
    PLACE(Merge)                                                                                             \
    PLACE(BuyBall)                                                                                           \
    PLACE(UIClick)                                                                                           \
    PLACE(BallRolling)                                                                                       \
    PLACE(Play)                                                                                              \
    PLACE(NextLevel)                                                                                         \
    PLACE(Claim)                                                                                             \
    PLACE(Menu)                                                                                              \
    PLACE(StartRun)                                                                                          \
    PLACE(CameraSwitch)                                                                                      \
    PLACE(ToggleOn)                                                                                          \
    PLACE(ToggleOff)                                                                                         \
    PLACE(BuyRefused)                                                                                        \
    PLACE(SellBall)                                                                                          \
    PLACE(GiftOpen)                                                                                          \
    PLACE(ChestOpen)                                                                                         \
    PLACE(LevelWon)                                                                                          \
    PLACE(LevelLost)

enum class SoundPlace {
#define SHATTERLANE_SOUND_PLACE_VALUE(name) name,
    SHATTERLANE_SOUND_PLACES(SHATTERLANE_SOUND_PLACE_VALUE)
#undef SHATTERLANE_SOUND_PLACE_VALUE
};
