# Platform services the game talks to: the publisher's SDK and the analytics SDK, with their desktop
# implementations.
shatter_module(NAME engine_services
  DIRS engine/platform/services
  DEPS engine_core
  TEST_DIRS tests/engine/platform/services)
