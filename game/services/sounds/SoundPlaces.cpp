/*
 * Converts between sound places and their config names. The name table and kAll expand the same
 * list, so a place's number is also its index in both.
 */
#include "game/services/sounds/SoundPlaces.h"

#include <map>
#include <string>

#include "engine/assets/AssetReader.h"

namespace {
// Sized by kAll, so the two cannot differ in length.
constexpr std::array<std::string_view, SoundPlaces::kAll.size()> kNames = {
#define SHATTERLANE_SOUND_PLACE_NAME(name) #name,
    SHATTERLANE_SOUND_PLACES(SHATTERLANE_SOUND_PLACE_NAME)
#undef SHATTERLANE_SOUND_PLACE_NAME
};
} // namespace

std::string_view SoundPlaces::Name(SoundPlace place) {
    const auto i = static_cast<std::size_t>(place);
    // A negative number becomes a huge index in the cast and also gives "unknown".
    return i < kNames.size() ? kNames[i] : "unknown";
}

std::optional<SoundPlace> SoundPlaces::FromName(std::string_view name) {
    // Compares exactly, case included: "merge" does not find Merge.
    for (SoundPlace place : kAll)
        if (Name(place) == name) return place;
    return std::nullopt;
}

std::string SoundPlaces::AllNames() {
    std::string names;
    for (SoundPlace place : kAll)
        names += (names.empty() ? "" : ", ") + std::string(Name(place));
    return names;
}

void SoundPlaces::RegisterAssetNames() {
    std::map<std::string, int> names;
    for (SoundPlace place : kAll)
        names[std::string(Name(place))] = static_cast<int>(place);
    engine::AssetReader::SetEnumNames<SoundPlace>(std::move(names));
}
