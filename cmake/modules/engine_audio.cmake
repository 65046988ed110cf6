# Audio: clips (synthesised or from WAV), sources, the listener, our mixer and the null and SDL servers.
# Layer: an engine service over engine_core; knows no backend choice (the app hands it its server).
shatter_module(NAME engine_audio
  DIRS engine/audio engine/audio/mixer engine/audio/null engine/audio/sdl
  DEPS engine_core SDL2::SDL2
  TEST_DIRS tests/engine/audio)

shatter_bench(NAME audio_mix SOURCES bench/audio_mix.cpp DEPS engine_audio)
