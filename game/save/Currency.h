#pragma once
// The player's coins (the only currency), kept in the profile's CurrencyDatas. Every change is written to
// the profile before listeners hear of it, so they always see the new amount and it is already on disk
// (inside a GameSaver::Batch the write waits for the batch's end, with the other steps of the change).
// Amounts are not clamped to what a purchase needs (buyers check GetValue first); only the ends of the 32-bit
// range hold a change back, so an amount never wraps round.

#include "engine/core/Event.h"
#include "game/save/CurrencyType.h"

struct CurrencyData;

class Currency {
public:
    static int GetValue(CurrencyType type);
    static void SetValue(CurrencyType type, int count);
    static void IncreaseValue(CurrencyType type, int count);
    static void DecreaseValue(CurrencyType type, int count);
    /// Tells listeners a purchase failed for want of `type`; nothing changes.
    static void NotEnoughCurrency(CurrencyType type);

    static inline engine::Event<CurrencyType> onValueChanged;
    static inline engine::Event<CurrencyType> onNotEnoughCurrency;

private:
    static CurrencyData& GetCurrency(CurrencyType type);
    static void Changed(CurrencyType type);
};
