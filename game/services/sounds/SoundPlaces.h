#pragma once
// The names of the sound places, as config files write them ("Merge", "UIClick", ...), and their count.

#include <optional>
#include <string_view>

#include "game/services/sounds/SoundPlace.h"

class SoundPlaces {
public:
    static constexpr int kCount = 5;

    /// "BottleDestroy", ...; "unknown" for a number outside the list.
    static std::string_view Name(SoundPlace place);
    /// The place named `name`, if there is one.
    static std::optional<SoundPlace> FromName(std::string_view name);
    /// Lets enumeration fields of config assets name a place ("place": "BottleHit").
    static void RegisterAssetNames();
};
