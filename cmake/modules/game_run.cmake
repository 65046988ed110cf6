# The level run: the track's generated lines and their breakable objects (pre-broken variants, the handlers
# that react to hits and breaks), the run balls (entity, motion, bounces, damage exchange), the kill zones,
# the balls manager, the follow camera, the chests and the level's rewards, and the end of a level.
shatter_module(NAME game_run
  DIRS game/run
  DEPS game_save game_catalogues game_services game_merge game_previews gearbox_healthsystem
       gearbox_objectpool gearbox_ui gearbox_utilities gearbox_formula engine_physics engine_render
       engine_tween engine_audio engine_ui effects
  TEST_DIRS tests/game/run
  TEST_DEPS engine_ui_physics)

shatter_bench(NAME shatter SOURCES bench/shatter.cpp DEPS game_scenes engine_app)
