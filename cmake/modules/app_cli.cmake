# The executable's command line: its flags, their strict values and the checks a run needs before play.
shatter_module(NAME app_cli
  DIRS app/cli
  DEPS engine_core CLI11::CLI11
  TEST_DIRS tests/app/cli)
