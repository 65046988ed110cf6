# The merge board: cells, draggable items and their animations, merging and the board's saved mirror; the
# board and item factory are abstract over their layout (3D or flat interface).
shatter_module(NAME game_merge
  DIRS game/merge
  DEPS game_save game_catalogues game_services engine_tween engine_ui engine_render engine_parts
       engine_physics quillon_enumedarray gearbox_ui gearbox_objectpool gearbox_utilities gearbox_formula
       game_previews game_hud
  TEST_DIRS tests/game/merge
  TEST_DEPS engine_ui_physics engine_physics)
