# The object pool, its installer and helpers.
shatter_module(NAME gearbox_objectpool
  DIRS Gearbox/ObjectPool
  DEPS engine_core
  TEST_DIRS tests/Gearbox/ObjectPool)
