/*
 * Converts between sound places and their names through one table, kNames, which Name, FromName
 * and the registered asset names share, so the three agree.
 */
#include "game/services/sounds/SoundPlaces.h"

#include <array>
#include <map>
#include <string>

#include "engine/assets/AssetReader.h"

namespace {
// Entry i must be the name of the place numbered i, as "Merge" is entry 2 and Merge is 2. A new
// place needs its enum value, its name here and a higher kCount; a forgotten name still compiles
// and leaves an empty one at the end.
constexpr std::array<std::string_view, SoundPlaces::kCount> kNames = {"BottleDestroy", "BottleHit", "Merge",
                                                                      "BuyBall", "UIClick"};
} // namespace

std::string_view SoundPlaces::Name(SoundPlace place) {
    const int i = static_cast<int>(place);
    return i >= 0 && i < kCount ? kNames[static_cast<std::size_t>(i)] : "unknown";
}

std::optional<SoundPlace> SoundPlaces::FromName(std::string_view name) {
    // The match is exact, so "merge" finds nothing.
    for (int i = 0; i < kCount; ++i)
        if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<SoundPlace>(i);
    return std::nullopt;
}

void SoundPlaces::RegisterAssetNames() {
    std::map<std::string, int> names;
    for (int i = 0; i < kCount; ++i)
        names[std::string(kNames[static_cast<std::size_t>(i)])] = i;
    engine::AssetReader::SetEnumNames<SoundPlace>(std::move(names));
}
