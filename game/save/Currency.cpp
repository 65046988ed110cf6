/*
 * Reads and changes amounts directly in the profile's live records. The three methods that change
 * an amount end in Changed, which reports the save first and invokes the event second; a new one
 * must do the same or listeners miss it.
 */
#include "game/save/Currency.h"

#include "game/save/GameSaver.h"
#include "game/save/SavedCount.h"

CurrencyData& Currency::GetCurrency(CurrencyType type) {
    return GameSaver::GetCurrencyData(type);
}

int Currency::GetValue(CurrencyType type) {
    return GetCurrency(type).Value;
}

void Currency::SetValue(CurrencyType type, int count) {
    GetCurrency(type).Value = count;
    Changed(type);
}

void Currency::IncreaseValue(CurrencyType type, int count) {
    // A reference into the profile, so assigning to it is the change itself.
    int& value = GetCurrency(type).Value;
    value = SavedCount::Add(value, count);
    Changed(type);
}

void Currency::DecreaseValue(CurrencyType type, int count) {
    int& value = GetCurrency(type).Value;
    value = SavedCount::Subtract(value, count);
    Changed(type);
}

void Currency::NotEnoughCurrency(CurrencyType type) {
    onNotEnoughCurrency.Invoke(type);
}

void Currency::Changed(CurrencyType type) {
    GameSaver::SaveChanged();
    onValueChanged.Invoke(type);
}
