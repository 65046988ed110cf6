# The show-case scene of the executable (`shatterlane --scene demo`): lit primitives, particles and a sound on
# tap. It lives beside the app, not in the engine: it is a user of the engine like the game.
shatter_module(NAME app_demo
  DIRS app/demo
  DEPS engine_render engine_audio
  TEST_DIRS tests/app/demo)
