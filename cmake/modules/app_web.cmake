# What the browser build adds to the game: the probe its page tests read.
shatter_module(NAME app_web
  DIRS app/web
  DEPS game_scenes engine_app
  TEST_DIRS tests/app/web)
