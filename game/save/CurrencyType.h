#pragma once
// The game's currencies (coins only). CurrencyData keeps the value as a plain int.

enum class CurrencyType : int { Coins = 0 };
