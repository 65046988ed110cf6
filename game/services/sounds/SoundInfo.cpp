/*
 * Fills one entry of the sounds table from JSON and reports a missing clip or an out-of-range
 * number through the reader, under the name of the field concerned.
 */
#include "game/services/sounds/SoundInfo.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetReader.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"

void SoundInfo::Read(engine::AssetReader& reader) {
    // A place without a clip would be silent without anyone noticing; the table exists to name one.
    if (!reader.Has("Clip") || reader.Json().at("Clip").is_null())
        reader.Fail("Clip", "every sound names its clip (one of the audio library's clips)");
    engine::AudioClipLibrary::ReadField(reader, "Clip", Clip);
    reader.Field("Volume", Volume);
    reader.Field("Pitch", Pitch);
    // NaN compares false with everything, so the range test alone would let it through; isfinite
    // stops it and infinity too. Volume 0 is accepted as a silent entry, while pitch 0 is refused
    // below.
    if (!std::isfinite(Volume) || Volume < 0.0f) reader.Fail("Volume", "must be a number of 0 or more");
    if (!std::isfinite(Pitch) || Pitch <= 0.0f || Pitch > engine::AudioMixer::kMaxPitch)
        reader.Fail("Pitch", "must be above 0 and at most " +
                                 std::to_string(static_cast<int>(engine::AudioMixer::kMaxPitch)));
}
