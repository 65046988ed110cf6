# The bonus level: the launcher with its ghost ball and aiming line, the touch surface, the launch counter
# and its ball picture, the end of the level, and the installer of the bonus scene.
shatter_module(NAME game_bonus
  DIRS game/bonus
  DEPS game_run game_previews game_save game_tutorial game_catalogues game_services gearbox_ui engine_physics
       engine_render engine_ui
  TEST_DIRS tests/game/bonus
  TEST_DEPS engine_ui_physics game_scenes)
