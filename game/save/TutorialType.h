#pragma once
// Tutorial steps a player can finish. Stored in the profile as their integer values; a profile written
// before a step existed simply lacks it, so that step is still to be shown.

enum class TutorialType : int { Buy = 0, Merge = 1, Play = 2, BonusAim = 3 };
