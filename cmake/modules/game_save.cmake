# The player's saved profile and its records, the game's save store, coins, level completion and the
# analytics reports of level progression.
shatter_module(NAME game_save
  DIRS game/save game/services/analytics
  DEPS quillon_gamesaver engine_services
  TEST_DIRS tests/game/save tests/game/services/analytics)

shatter_fuzz(NAME save_load SOURCES fuzz/save_load.cpp DEPS game_save)
shatter_bench(NAME save_write SOURCES bench/save_write.cpp DEPS game_save)

# The save commands of the executable, on a profile the game itself wrote.
set(_save_cli_dir ${CMAKE_BINARY_DIR}/save-cli-data)
add_test(NAME app.save_cli_profile COMMAND shatterlane --headless --frames 5 --seed 1 --data-dir ${_save_cli_dir})
add_test(NAME app.save_show COMMAND shatterlane save show --data-dir ${_save_cli_dir})
add_test(NAME app.save_path COMMAND shatterlane save path --data-dir ${_save_cli_dir})
set_tests_properties(app.save_cli_profile PROPERTIES FIXTURES_SETUP save_cli TIMEOUT 60)
set_tests_properties(app.save_show PROPERTIES FIXTURES_REQUIRED save_cli TIMEOUT 60
                     PASS_REGULAR_EXPRESSION "\"InventoryItems\": \\[")
set_tests_properties(app.save_path PROPERTIES TIMEOUT 60 PASS_REGULAR_EXPRESSION "save-cli-data/Prog/SData.json")
