# The menu and the pictures around the board: the ball and bottle previews (off-screen stages rendering
# into textures that interface images show) and the scene installer that binds them; the menu's row of
# level bottles and its Play button.
shatter_module(NAME game_menu
  DIRS game/menu
  DEPS game_save game_catalogues gearbox_ui engine_render engine_ui
  TEST_DIRS tests/game/menu
  TEST_DEPS engine_sdl game_scenes)
