#pragma once
// What a board item is. Stored in the profile as its integer value.

enum class ItemType : int { Ball = 0, Gift = 1 };
