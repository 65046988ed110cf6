# The reusable save store: one save object per process in a JSON file, optionally scrambled.
shatter_module(NAME quillon_gamesaver
  DIRS Quillon/GameSaver
  DEPS engine_core
  TEST_DIRS tests/Quillon/GameSaver)
