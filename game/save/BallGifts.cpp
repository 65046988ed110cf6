/*
 * Changes the count first and saves after, so the written profile holds the new number.
 */
#include "game/save/BallGifts.h"

#include "game/save/GameSaver.h"

void BallGifts::Add() {
    Count += 1;
    GameSaver::SaveChanged();
}

void BallGifts::Remove() {
    Count -= 1;
    GameSaver::SaveChanged();
}
