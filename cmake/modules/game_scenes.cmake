# The scenes of the build (boot, menu, game, bonus), what starts them, and the template families that
# compose the game's objects from parts.
shatter_module(NAME game_scenes
  DIRS game/scenes game/scenes/bonus game/scenes/game game/scenes/menu game/scenes/templates
       game/scenes/templates/ball game/scenes/templates/board game/scenes/templates/bottle
       game/scenes/templates/breakable game/scenes/templates/cheats game/scenes/templates/effects
       game/scenes/templates/floatingtext game/scenes/templates/gift game/scenes/templates/menu
       game/scenes/templates/preview game/scenes/templates/shop game/scenes/templates/windows
  DEPS game_save game_catalogues game_services game_navigation game_merge game_menu game_bonus game_run
       game_hud game_cheats game_tutorial game_previews engine_render engine_ui engine_parts engine_physics
       engine_ui_physics gearbox_ui gearbox_objectpool effects
  TEST_DIRS tests/game/scenes
  TEST_DEPS engine_sdl)

# The harness registers the game's templates and installs the project at start-up as the executable does.
target_link_libraries(test_support PUBLIC game_scenes)
target_compile_definitions(test_support PRIVATE SHATTERLANE_GAME_TEMPLATES=1)
