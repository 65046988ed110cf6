# The scenes of the build (boot, menu, game, bonus) and what starts them.
shatter_module(NAME game_scenes
  DIRS game/scenes
  DEPS game_save game_catalogues game_services engine_render engine_ui
  TEST_DIRS tests/game/scenes)

# The harness registers the game's templates and installs the project at start-up as the executable does.
target_link_libraries(test_support PUBLIC game_scenes)
target_compile_definitions(test_support PRIVATE SHATTERLANE_GAME_TEMPLATES=1)
