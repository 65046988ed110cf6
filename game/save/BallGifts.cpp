/*
 * Moves the pending count by one through SavedCount, then reports the change for saving.
 */
#include "game/save/BallGifts.h"

#include "game/save/GameSaver.h"
#include "game/save/SavedCount.h"

void BallGifts::Add() {
    Count = SavedCount::Add(Count, 1);
    GameSaver::SaveChanged();
}

void BallGifts::Remove() {
    Count = SavedCount::Subtract(Count, 1);
    GameSaver::SaveChanged();
}
