# The scenes of the build (boot, menu, game, bonus) and what starts them.
shatter_module(NAME game_scenes
  DIRS game/scenes
  DEPS game_save game_catalogues engine_render engine_ui
  TEST_DIRS tests/game/scenes)
