# The reusable save store: one save object per process in a JSON file, optionally scrambled, written by a
# background thread.
shatter_module(NAME quillon_gamesaver
  DIRS Quillon/GameSaver
  DEPS engine_core Threads::Threads
  TEST_DIRS tests/Quillon/GameSaver)
