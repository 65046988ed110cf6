# The buttons that move between scenes and the level label.
shatter_module(NAME game_navigation
  DIRS game/navigation
  DEPS gearbox_ui game_catalogues game_save
  TEST_DIRS tests/game/navigation)
