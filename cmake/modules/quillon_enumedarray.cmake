# The enumeration-keyed table of configuration values (header only).
shatter_module(NAME quillon_enumedarray
  DIRS Quillon/EnumedArray
  DEPS engine_core
  TEST_DIRS tests/Quillon/EnumedArray)
