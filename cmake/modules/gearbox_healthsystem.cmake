# The health holder and its recovery.
shatter_module(NAME gearbox_healthsystem
  DIRS Gearbox/HealthSystem
  DEPS engine_core
  TEST_DIRS tests/Gearbox/HealthSystem)
