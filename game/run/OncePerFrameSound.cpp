/*
 * Keeps one map from sound place to the frame it last played in, shared by all callers whichever
 * SoundsManager they pass.
 */
#include "game/run/OncePerFrameSound.h"

#include <map>

#include "engine/core/Time.h"
#include "game/services/sounds/SoundsManager.h"

namespace OncePerFrameSound {

bool Play(SoundsManager& sounds, SoundPlace place) {
    static std::map<SoundPlace, long> lastFrame;
    auto [it, first] = lastFrame.try_emplace(place, engine::Time::frameCount);
    // A new place was just stored with the current frame, so `first` must tell it from a repeat.
    if (!first && it->second == engine::Time::frameCount) return false;
    it->second = engine::Time::frameCount;
    sounds.PlayOneShot(place);
    return true;
}

} // namespace OncePerFrameSound
