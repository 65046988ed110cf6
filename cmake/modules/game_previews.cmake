# The pictures of 3D models in the interface (the ball and bottle previews: off-screen stages rendering into
# textures that interface images show) and the scene installer that binds them. Below the board, the run and
# the bonus level, which all show them.
shatter_module(NAME game_previews
  DIRS game/previews
  DEPS game_save game_catalogues gearbox_ui engine_render engine_ui
  TEST_DIRS tests/game/previews
  TEST_DEPS engine_sdl game_scenes)
