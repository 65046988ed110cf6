#pragma once
// How the pieces of a broken bottle go away (switched from the cheats panel).

enum class RemoveDestructedPartsType : int { Disable = 0, Alpha = 1, Move = 2 };
