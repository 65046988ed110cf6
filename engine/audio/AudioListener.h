#pragma once
// The ear of the game: one master volume (0..1) over every sound, as settings screens and fades use it.

namespace engine {

class AudioListener {
public:
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace engine
