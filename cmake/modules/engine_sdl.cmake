# The desktop window, GLES context, SDL input and screenshots (SDL2).
# Layer: the desktop backend, over engine_render; opened by the app for windowed runs only.
shatter_module(NAME engine_sdl
  DIRS engine/sdl
  DEPS engine_render SDL2::SDL2
  TEST_DIRS tests/engine/sdl)

shatter_bench(NAME render SOURCES bench/render.cpp DEPS engine_sdl engine_app)
