#pragma once
// The sounds table (config asset "SoundsContainer"): the sound of every SoundPlace. In JSON the table is an
// object keyed by place name, and it must name every place:
//   {"_sounds": {"BottleDestroy": {"Recipe": {...}, "Volume": 0.9, "Pitch": 1.0}, "Merge": {...}, ...}}
// Each entry's recipe (SoundRecipe) is synthesised when the table loads, into a clip named after its place.
// A key that is no place, a place left out, a bad recipe or a clip the audio library does not have fails
// the asset with the file and the key. The default table (what stands in for an asset that failed) has every
// place silent.

#include "Quillon/EnumedArray/EnumedArray.h"
#include "engine/assets/ConfigAsset.h"
#include "game/services/sounds/SoundInfo.h"
#include "game/services/sounds/SoundPlace.h"

class SoundsContainer : public engine::ConfigAsset {
public:
    static inline const std::string kAssetName = "SoundsContainer";

    SoundsContainer();

    /// The table entry of `place`.
    const SoundInfo& GetSound(SoundPlace place) const { return _sounds.GetValue(place); }

    void Read(engine::AssetReader& reader) override;

private:
    Quillon::EnumedArray::EnumedArray<SoundInfo, SoundPlace> _sounds;
};
