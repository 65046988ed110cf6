/*
 * Turns the JSON sounds table into an array with one entry per place, rejecting unknown keys
 * first, then reading each place and making its clip.
 */
#include "game/services/sounds/SoundsContainer.h"

#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "game/services/sounds/SoundPlaces.h"

SoundsContainer::SoundsContainer() : _sounds(std::vector<SoundInfo>(SoundPlaces::kAll.size())) {}

void SoundsContainer::Read(engine::AssetReader& reader) {
    const std::string key = "_sounds";
    reader.Ignore(key);
    if (!reader.Has(key)) reader.Fail(key, "the sounds table is missing: it names the sound of every place");
    const nlohmann::json& table = reader.Json().at(key);
    if (!table.is_object()) reader.Fail(key, "expected an object keyed by sound place");

    const std::string places = SoundPlaces::AllNames();
    // Runs before the search for absent places, so a misspelt key is reported as such, with the
    // valid names.
    for (auto it = table.begin(); it != table.end(); ++it)
        if (!SoundPlaces::FromName(it.key()))
            reader.Fail(key + "." + it.key(), "not a sound place (the places are " + places + ")");

    // Errors carry the nested path: under "a" it is "a._sounds", at the root just "_sounds".
    engine::AssetReader entries(table, reader.File(),
                                reader.Path().empty() ? key : reader.Path() + "." + key);
    // Filled aside and moved in last, so a failing entry leaves `_sounds` as it was.
    std::vector<SoundInfo> sounds(SoundPlaces::kAll.size());
    for (SoundPlace place : SoundPlaces::kAll) {
        const std::string name(SoundPlaces::Name(place));
        if (!entries.Has(name)) entries.Fail(name, "this place has no sound; every place needs one");
        // The enum value is the index, so values must stay below the size of `kAll`.
        SoundInfo& info = sounds[static_cast<std::size_t>(place)];
        entries.Field(name, info);
        if (info.Recipe) info.Clip = info.Recipe->Clip(name);
    }
    entries.Finish();
    _sounds = Quillon::EnumedArray::EnumedArray<SoundInfo, SoundPlace>(std::move(sounds));
}
