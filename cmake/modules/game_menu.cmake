# The menu: its window with the row of level bottles around the level now due, and its Play button.
shatter_module(NAME game_menu
  DIRS game/menu
  DEPS game_save game_catalogues gearbox_ui engine_render engine_ui)
