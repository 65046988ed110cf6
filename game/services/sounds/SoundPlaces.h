#pragma once
// The names of the sound places, as config files write them ("Merge", "UIClick", ...), and every place in
// the order of the list.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/sounds/SoundPlace.h"

class SoundPlaces {
public:
    /// Every place, in the order of SoundPlace.
    static constexpr std::array kAll = {
#define SHATTERLANE_SOUND_PLACE_ITEM(name) SoundPlace::name,
        SHATTERLANE_SOUND_PLACES(SHATTERLANE_SOUND_PLACE_ITEM)
#undef SHATTERLANE_SOUND_PLACE_ITEM
    };

    /// "BottleDestroy", ...; "unknown" for a number outside the list.
    static std::string_view Name(SoundPlace place);
    /// The place named `name`, if there is one.
    static std::optional<SoundPlace> FromName(std::string_view name);
    /// "BottleDestroy, BottleHit, ...", for messages.
    static std::string AllNames();
    /// Lets enumeration fields of config assets name a place ("place": "BottleHit").
    static void RegisterAssetNames();
};
