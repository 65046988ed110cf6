# The player's saved profile and its records, the game's save store, coins, level completion and the
# analytics reports of level progression.
shatter_module(NAME game_save
  DIRS game/save
  DEPS quillon_gamesaver engine_services
  TEST_DIRS tests/game/save)

shatter_fuzz(NAME save_load SOURCES fuzz/save_load.cpp DEPS game_save)
shatter_bench(NAME save_write SOURCES bench/save_write.cpp DEPS game_save)

# The save commands of the executable, on a profile the game itself wrote.
