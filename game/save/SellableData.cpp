/*
 * Sets ownership before saving and takes no payment; buying again just saves again.
 */
#include "game/save/SellableData.h"

#include "game/save/GameSaver.h"

void SellableData::Buy() {
    Has = true;
    GameSaver::SaveChanged();
}
