/*
 * Reads one sound entry and checks it, leaving either Clip or Recipe filled, so whoever uses the
 * entry must look at both.
 */
#include "game/services/sounds/SoundInfo.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"

void SoundInfo::Read(engine::AssetReader& reader) {
    // A null Clip counts as absent: beside a recipe it is accepted, alone it is reported as
    // missing.
    const bool named = reader.Has("Clip") && !reader.Json().at("Clip").is_null();
    const bool made = reader.Has("Recipe");
    // A place without a clip would be silent without anyone noticing; the table exists to give one.
    if (!named && !made)
        reader.Fail("Recipe", "every sound gives its recipe (or names a recorded clip as \"Clip\")");
    if (named && made) reader.Fail("Clip", "a sound has a recipe or a recorded clip, not both");
    if (made) {
        SoundRecipe recipe;
        reader.Field("Recipe", recipe);
        Recipe = std::move(recipe);
    } else {
        engine::AudioClipLibrary::ReadField(reader, "Clip", Clip);
    }
    // With a recipe nothing has read this key, so a null Clip is marked as known here.
    reader.Ignore("Clip");
    reader.Field("Volume", Volume);
    reader.Field("Pitch", Pitch);
    // The finite test is needed because NaN would pass the comparison. Volume may be 0, pitch may
    // not.
    if (!std::isfinite(Volume) || Volume < 0.0f) reader.Fail("Volume", "must be a number of 0 or more");
    if (!std::isfinite(Pitch) || Pitch <= 0.0f || Pitch > engine::AudioMixer::kMaxPitch)
        reader.Fail("Pitch", "must be above 0 and at most " +
                                 std::to_string(static_cast<int>(engine::AudioMixer::kMaxPitch)));
}
