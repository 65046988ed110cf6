#pragma once
// Tutorial steps a player can finish. Stored in the profile as their integer values.

enum class TutorialType : int { Buy = 0, Merge = 1, Play = 2 };
