# The engine's show-case scene (`shatterlane --scene demo`).
shatter_module(NAME engine_demo
  DIRS engine/demo
  DEPS engine_render engine_audio
  TEST_DIRS tests/engine/demo
  TEST_DEPS engine_sdl)
