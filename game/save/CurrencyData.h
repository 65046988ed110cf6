#pragma once
// The amount held of one currency. Type is the CurrencyType value as a plain int, as in the save file.

struct CurrencyData {
    int Type = 0;
    int Value = 0;

    CurrencyData() = default;
    explicit CurrencyData(int type) : Type(type) {}

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Type", s.Type);
        field("Value", s.Value);
    }
};
