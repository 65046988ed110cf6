# Platform services the game talks to: the publisher's SDK, the analytics SDK and haptics, with their
# desktop implementations (the app chooses which the run gets).
# Layer: backends over engine_core; the app installs the run's ones.
shatter_module(NAME engine_services
  DIRS engine/services
  DEPS engine_core
  TEST_DIRS tests/engine/services)
