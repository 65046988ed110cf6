# The testing panel: the hidden keypad that opens the cheats window, its controls (coins, a ball of any
# level, the saved ball and piece modes) and the frame-rate label and cap.
shatter_module(NAME game_cheats
  DIRS game/cheats
  DEPS game_save game_catalogues game_merge gearbox_ui gearbox_utilities engine_ui engine_core
  TEST_DIRS tests/game/cheats)
