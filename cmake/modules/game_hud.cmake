# The game's always-visible interface: the coin counter, the sound and haptics switches and the notice
# that tells the player when progress cannot be saved and when it is saved again.
shatter_module(NAME game_hud
  DIRS game/hud
  DEPS game_save game_services gearbox_ui gearbox_utilities engine_ui engine_tween
  TEST_DIRS tests/game/hud)
