# The first-minute tutorial of the game scene: the controller leading a new player through buying, merging
# and starting a run, the darkening overlay with its holes, and the animated hand. Above the board (it
# waits for purchases and merges) and below the scenes that build it.
shatter_module(NAME game_tutorial
  DIRS game/tutorial
  DEPS game_merge game_save game_catalogues engine_ui engine_render engine_tween
  TEST_DIRS tests/game/tutorial
  TEST_DEPS engine_sdl game_scenes)
