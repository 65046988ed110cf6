# Sounds and haptics of the game: the sounds table and the process-wide SoundsManager with its project
# installer, the haptics switch and pattern calls, and the small components that hook buttons to them.
shatter_module(NAME game_services
  DIRS game/services/sounds game/services/haptics
  DEPS game_save engine_audio engine_services gearbox_ui quillon_enumedarray
  TEST_DIRS tests/game/services)
