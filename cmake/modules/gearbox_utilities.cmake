# Collection helpers, number formatting and the small toolkit helpers.
shatter_module(NAME gearbox_utilities
  DIRS Gearbox/Utilities
  DEPS engine_core
  TEST_DIRS tests/Gearbox/Utilities)
