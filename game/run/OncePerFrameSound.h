#pragma once
// Plays a sound place at most once per frame: bottles that break (or clink) in the same physics step would
// otherwise stack the same clip on itself, which only makes it louder until it clips, and costs a voice
// each in the mixer.

#include "game/services/sounds/SoundPlace.h"

class SoundsManager;

namespace OncePerFrameSound {

/// Plays `place` on `sounds` unless it already played this frame; true when it played.
bool Play(SoundsManager& sounds, SoundPlace place);

} // namespace OncePerFrameSound
